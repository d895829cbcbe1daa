#include "bar/bar_layout.h"

const int kTextGap = 10;       // between the art and the texts
const int kMiniBarStrip = 4;   // room under the small art for the two progress lines
const int kMinBarHeight = 16;  // a trackbar needs this much; smaller rows get it anyway
const int kTextRowCount = 3;
// The volume row, then the time row (or the time row alone when the volume is off), follow the text rows.
const int kVolumeRow = kTextRowCount;

BarLayout ComputeBarLayout(int width, int height, const BarLayoutSettings &s)
{
    BarLayout layout = {};
    if (!s.albumart) {
        layout.artWidth = 0;
        layout.artHeight = height;
    } else {
        int side = s.minibar ? height - kMiniBarStrip : height;
        layout.artWidth = layout.artHeight = side;
    }
    int x0 = layout.artWidth + kTextGap;
    layout.x0 = x0;

    // Hand-edited negative flags can leave no rows: the three text rows share the height then.
    int rowCount = kTextRowCount + s.volume + s.seek;
    if (rowCount <= 0) rowCount = kTextRowCount;
    int rowH = height / rowCount;
    layout.rowHeight = rowH;

    for (int row = 0; row < kTextRowCount; ++row) layout.areas[row] = BarRect{x0, row * rowH, width, (row + 1) * rowH};
    int timeRow = kVolumeRow + s.volume;
    layout.areas[kHitVolumeText] = BarRect{x0, kVolumeRow * rowH, x0 + s.volumetextwidth, (kVolumeRow + 1) * rowH};
    layout.areas[kHitTimeText] = BarRect{x0, timeRow * rowH, x0 + s.seektextwidth, (timeRow + 1) * rowH};

    int barH = rowH < kMinBarHeight ? kMinBarHeight : rowH;
    layout.barHeight = barH;
    int volumeWidth = s.volumebarwidth == -1 ? width - s.volumetextwidth - x0 : s.volumebarwidth;
    int volumeLeft = x0 + s.volumetextwidth;
    layout.volumeBar = BarRect{volumeLeft, kVolumeRow * barH, volumeLeft + volumeWidth, (kVolumeRow + 1) * barH};
    int seekWidth = s.seekbarwidth == -1 ? width - s.seektextwidth - x0 : s.seekbarwidth;
    int seekLeft = x0 + s.seektextwidth;
    int seekTop = timeRow * barH;
    layout.seekBar = BarRect{seekLeft, seekTop, seekLeft + seekWidth, seekTop + barH};
    return layout;
}

int HitTestLayout(const BarRect (&areas)[kHitAreaCount], int x, int y)
{
    for (int i = 0; i < kHitAreaCount; ++i) {
        const BarRect &r = areas[i];
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
    }
    return kHitNone;
}
