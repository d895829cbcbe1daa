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

uint32_t AveragePixel(const PixelRows &source, const Span &across, const Span &down, int targetWidth, int targetHeight)
{
    uint64_t sums[kChannels] = {};
    for (int y = down.first; y <= down.last; ++y) {
        uint64_t rowWeight = Weight(down, y, targetHeight);
        const uint32_t *row = source.pixels + uint64_t(y) * source.width;
        for (int x = across.first; x <= across.last; ++x) {
            uint64_t weight = rowWeight * Weight(across, x, targetWidth);
            for (int c = 0; c < kChannels; ++c) sums[c] += weight * ((row[x] >> (c * kChannelBits)) & kChannelMask);
        }
    }
    // The weights of one target pixel add up to the source's whole size in these units.
    uint64_t total = uint64_t(source.width) * source.height;
    uint32_t pixel = 0;
    for (int c = 0; c < kChannels; ++c) pixel |= uint32_t((sums[c] + total / 2) / total) << (c * kChannelBits);
    return pixel;
}

}  // namespace

bool AreaAverage(const PixelRows &source, const PixelRows &target)
{
    if (target.width <= 0 || target.height <= 0 || target.width > source.width || target.height > source.height)
        return false;
    for (int j = 0; j < target.height; ++j) {
        Span down = SpanOf(j, source.height, target.height);
        uint32_t *row = target.pixels + uint64_t(j) * target.width;
        for (int i = 0; i < target.width; ++i)
            row[i] = AveragePixel(source, SpanOf(i, source.width, target.width), down, target.width, target.height);
    }
    return true;
}
