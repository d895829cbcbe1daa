#include "art/area_average.h"

namespace {

const int kChannels = 4;
const int kChannelBits = 8;
const uint32_t kChannelMask = 0xFF;

// A target pixel's span along one axis, in units of 1 / target count of a source
// pixel: target pixel i covers [i × source, (i + 1) × source), source pixel s
// covers [s × target, (s + 1) × target).
struct Span {
    int first, last;  // the source pixels it touches
    uint64_t begin, end;
};

Span SpanOf(int i, int sourceCount, int targetCount)
{
    uint64_t begin = uint64_t(i) * sourceCount, end = begin + sourceCount;
    return {int(begin / targetCount), int((end - 1) / targetCount), begin, end};
}

// The part of source pixel s inside the span.
uint64_t Weight(const Span &span, int s, int targetCount)
{
    uint64_t begin = uint64_t(s) * targetCount, end = begin + targetCount;
    if (begin < span.begin) begin = span.begin;
    if (end > span.end) end = span.end;
    return end - begin;
}

uint32_t AveragePixel(const PixelRows &band, int bandTop, uint64_t total, const Span &across, const Span &down,
                      int targetWidth, int targetHeight)
{
    uint64_t sums[kChannels] = {};
    for (int y = down.first; y <= down.last; ++y) {
        uint64_t rowWeight = Weight(down, y, targetHeight);
        const uint32_t *row = band.pixels + uint64_t(y - bandTop) * band.width;
        for (int x = across.first; x <= across.last; ++x) {
            uint64_t weight = rowWeight * Weight(across, x, targetWidth);
            for (int c = 0; c < kChannels; ++c) sums[c] += weight * ((row[x] >> (c * kChannelBits)) & kChannelMask);
        }
    }
    uint32_t pixel = 0;
    for (int c = 0; c < kChannels; ++c) pixel |= uint32_t((sums[c] + total / 2) / total) << (c * kChannelBits);
    return pixel;
}

}  // namespace

RowSpan SourceRowsOf(int j, int sourceHeight, int targetHeight)
{
    Span down = SpanOf(j, sourceHeight, targetHeight);
    return {down.first, down.last};
}

int MostSourceRows(int sourceHeight, int targetHeight)
{
    // A span of sourceHeight / targetHeight rows touches at most one more whole row and two partial ones.
    int most = sourceHeight / targetHeight + 2;
    return most < sourceHeight ? most : sourceHeight;
}

bool AverageRow(const PixelRows &band, int bandTop, int sourceHeight, const PixelRows &target, int j)
{
    if (target.width <= 0 || target.height <= 0 || target.width > band.width || target.height > sourceHeight || j < 0 ||
        j >= target.height)
        return false;
    Span down = SpanOf(j, sourceHeight, target.height);
    if (down.first < bandTop || uint64_t(down.last) >= uint64_t(bandTop) + uint64_t(band.height)) return false;
    // The weights of one target pixel add up to the source's whole size in these units.
    uint64_t total = uint64_t(band.width) * uint64_t(sourceHeight);
    uint32_t *row = target.pixels + uint64_t(j) * target.width;
    for (int i = 0; i < target.width; ++i)
        row[i] =
            AveragePixel(band, bandTop, total, SpanOf(i, band.width, target.width), down, target.width, target.height);
    return true;
}

bool AreaAverage(const PixelRows &source, const PixelRows &target)
{
    if (target.width <= 0 || target.height <= 0 || target.width > source.width || target.height > source.height)
        return false;
    for (int j = 0; j < target.height; ++j) AverageRow(source, 0, source.height, target, j);
    return true;
}
