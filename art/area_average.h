// Shrinking a picture by area averaging (a box filter), the prefilter that keeps
// fine detail from turning into noise when a large cover is drawn small. Exact
// integer arithmetic, so every system gives the same pixels.
#pragma once
#include <stdint.h>

// Pixels of four 8-bit channels in 32 bits, rows one after the other, no padding.
struct PixelRows {
    uint32_t *pixels;
    int width, height;
};

// Fills target (no wider and no taller than source, both sizes above 0) with
// source shrunk: each channel of a target pixel is the average over the source
// area it covers, each source pixel weighted by how much of it lies inside,
// rounded to nearest. False, target untouched, when the sizes do not fit that.
bool AreaAverage(const PixelRows &source, const PixelRows &target);
