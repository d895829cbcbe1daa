#include "bar/bar_layout.h"

#include <stdint.h>

const int kTextGap = 10;       // between the art and the texts
const int kMiniBarStrip = 4;   // room under the small art for the two progress lines
const int kMinBarHeight = 16;  // a trackbar needs this much; smaller rows get it anyway
// A trackbar draws its thumb near its top whatever its height: higher than at the
// default band height, it is centred on its row instead of filling it.
const int kMostBarHeight = 20;
const int kTextRowCount = 3;
// The volume row, then the time row (or the time row alone when the volume is off), follow the text rows.
const int kVolumeRow = kTextRowCount;
// From this height up the rows are always shared evenly, as they always were.
const int kEvenRowsHeight = 80;
// A row of the band's 9-point text; below it the bar shows fewer text rows.
const int kMinTextRowHeight = 12;
// The last text row keeps this much before the trackbars give way, so that the menu and
// the Ctrl + wheel stay within reach at any height.
const int kLeastTextRowHeight = 8;
// Every coordinate stays within this, so that a width or height taken from two of them fits an int.
const int64_t kCoordinateLimit = 0x3FFFFFFF;

static int Coordinate(int64_t value)
{
    if (value > kCoordinateLimit) return int(kCoordinateLimit);
    if (value < -kCoordinateLimit) return int(-kCoordinateLimit);
    return int(value);
}

static BarRect Rect(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    return BarRect{Coordinate(left), Coordinate(top), Coordinate(right), Coordinate(bottom)};
}

static int64_t Clamp(int64_t value, int64_t low, int64_t high)
{
    return value < low ? low : value > high ? high : value;
}

// Where the rows go, top to bottom: the text rows, then the volume row, then the time row.
struct RowPlan {
    int64_t textRows, textHeight;
    int64_t sideTextTop, sideTextHeight;  // the volume and time texts beside the bars
    int64_t barTop, barHeight;
    int64_t timeRow;  // bar rows between the volume row and the time row
};

// Each of the three text rows and each bar row gets height / rows, the stored flags counting as rows;
// hand-edited negative flags that leave no rows give the three text rows the whole height.
static RowPlan EvenRows(int64_t height, const BarLayoutSettings &s)
{
    int64_t rowCount = int64_t(kTextRowCount) + s.volume + s.seek;
    if (rowCount <= 0) rowCount = kTextRowCount;
    int64_t rowH = height / rowCount;
    int64_t barH = rowH < kMinBarHeight ? kMinBarHeight : rowH;
    return RowPlan{kTextRowCount, rowH, kVolumeRow * rowH, rowH, kVolumeRow * barH, barH, s.volume};
}

// True when every shown row lies inside the band, each as high as what it holds needs.
static bool EvenRowsFit(const RowPlan &even, int64_t height, int shownBars)
{
    if (even.textHeight < kMinTextRowHeight) return false;
    if (shownBars == 0) return true;
    return even.barHeight == even.textHeight && even.barTop + (even.timeRow + 1) * even.barHeight <= height;
}

// The bars keep their height while the text rows give way (fewer of them, then the last one
// cut); only then are the bars squeezed.
static RowPlan CompactRows(int64_t height, const BarLayoutSettings &s, int shownBars)
{
    int64_t h = height < 0 ? 0 : height;
    int64_t textSpace = h - int64_t(shownBars) * kMinBarHeight;
    int64_t textRows = Clamp(textSpace / kMinTextRowHeight, 1, kTextRowCount);
    int64_t textH = (textSpace < 0 ? 0 : textSpace) / textRows;
    int64_t barH = kMinBarHeight;
    if (textH < kLeastTextRowHeight) {
        textH = h < kLeastTextRowHeight ? h : kLeastTextRowHeight;
        barH = shownBars ? (h - textH) / shownBars : 0;
    }
    int64_t barTop = textRows * textH;
    return RowPlan{textRows, textH, barTop, barH, barTop, barH, s.volume != 0};
}

BarLayout ComputeBarLayout(int width, int height, const BarLayoutSettings &s)
{
    BarLayout layout = {};
    int64_t artW = 0, artH = height;
    if (s.albumart) artW = artH = s.minibar ? int64_t(height) - kMiniBarStrip : int64_t(height);
    layout.artWidth = Coordinate(artW);
    layout.artHeight = Coordinate(artH);
    int64_t x0 = layout.artWidth + int64_t(kTextGap);
    layout.x0 = Coordinate(x0);

    int shownBars = (s.volume != 0) + (s.seek != 0);
    RowPlan rows = EvenRows(height, s);
    if (height < kEvenRowsHeight && !EvenRowsFit(rows, height, shownBars)) rows = CompactRows(height, s, shownBars);
    layout.rowHeight = Coordinate(rows.textHeight);
    layout.barHeight = Coordinate(rows.barHeight > kMostBarHeight ? kMostBarHeight : rows.barHeight);

    // Text rows left out at a small height are empty: nothing is drawn there and no point hits them.
    int64_t textBottom = rows.textRows * rows.textHeight;
    for (int row = 0; row < kTextRowCount; ++row) {
        if (row < rows.textRows)
            layout.areas[row] = Rect(x0, row * rows.textHeight, width, (row + 1) * rows.textHeight);
        else
            layout.areas[row] = Rect(x0, textBottom, x0, textBottom);
    }

    int64_t volumeTextRight = x0 + s.volumetextwidth, timeTextRight = x0 + s.seektextwidth;
    int64_t timeTextTop = rows.sideTextTop + rows.timeRow * rows.sideTextHeight;
    layout.areas[kHitVolumeText] = Rect(x0, rows.sideTextTop, volumeTextRight, rows.sideTextTop + rows.sideTextHeight);
    layout.areas[kHitTimeText] = Rect(x0, timeTextTop, timeTextRight, timeTextTop + rows.sideTextHeight);

    int64_t barH = rows.barHeight > kMostBarHeight ? kMostBarHeight : rows.barHeight;
    int64_t inRow = (rows.barHeight - barH) / 2;
    int64_t volumeTop = rows.barTop + inRow;
    int64_t volumeWidth = s.volumebarwidth == -1 ? int64_t(width) - s.volumetextwidth - x0 : s.volumebarwidth;
    layout.volumeBar = Rect(volumeTextRight, volumeTop, volumeTextRight + volumeWidth, volumeTop + barH);
    int64_t seekWidth = s.seekbarwidth == -1 ? int64_t(width) - s.seektextwidth - x0 : s.seekbarwidth;
    int64_t seekTop = rows.barTop + rows.timeRow * rows.barHeight + inRow;
    layout.seekBar = Rect(timeTextRight, seekTop, timeTextRight + seekWidth, seekTop + barH);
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
