// Shrinking a picture by area averaging (a box filter), the prefilter that keeps
// fine detail from turning into noise when a large cover is drawn small. Exact
// integer arithmetic, so every system gives the same pixels. Portable: any thread.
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

// The same one target row at a time, from a band of the source's rows, so that
// a large source need never be held whole.
struct RowSpan {
    int first, last;
};
// The source rows that target row j covers when sourceHeight rows shrink to targetHeight.
RowSpan SourceRowsOf(int j, int sourceHeight, int targetHeight);
// The most rows any target row covers.
int MostSourceRows(int sourceHeight, int targetHeight);
// Fills target row j from band, the source's rows from bandTop on, which must
// hold all of SourceRowsOf(j); false when it does not or the sizes do not fit.
bool AverageRow(const PixelRows &band, int bandTop, int sourceHeight, const PixelRows &target, int j);
