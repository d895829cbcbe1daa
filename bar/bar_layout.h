// Where the bar's art, text rows and trackbars go for a client size and the
// layout settings. Portable: the window code applies it on every WM_SIZE.
#pragma once

struct BarRect {
    int left, top, right, bottom;
};

struct BarLayoutSettings {
    int albumart, minibar, volume, seek;
    int volumetextwidth, seektextwidth, volumebarwidth, seekbarwidth;
};

enum HitArea {
    kHitNone = -1,
    kHitTextLine1,
    kHitTextLine2,
    kHitTextLine3,
    kHitVolumeText,
    kHitTimeText,
    kHitAreaCount
};

struct BarLayout {
    int artWidth, artHeight;
    int x0, rowHeight, barHeight;
    BarRect areas[kHitAreaCount];  // indexed by HitArea
    BarRect volumeBar, seekBar;    // left, top, then right = left + width, bottom = top + height
};

BarLayout ComputeBarLayout(int width, int height, const BarLayoutSettings &settings);
// The first of the five areas holding the point (left and top edges inside), else kHitNone.
int HitTestLayout(const BarRect (&areas)[kHitAreaCount], int x, int y);
