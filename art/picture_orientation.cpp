#include "art/picture_orientation.h"

namespace {

enum Orientation {
    kAsStored = 1,
    kMirrored = 2,
    kHalfTurn = 3,
    kFlipped = 4,
    kTransposed = 5,
    kQuarterTurnRight = 6,
    kTransversed = 7,
    kQuarterTurnLeft = 8,
};

struct Point {
    int x, y;
};

// The stored pixel that shows at (x, y) of the upright picture; w and h are the stored size.
Point StoredPixel(int orientation, int x, int y, int w, int h)
{
    switch (orientation) {
    case kMirrored:
        return {w - 1 - x, y};
    case kHalfTurn:
        return {w - 1 - x, h - 1 - y};
    case kFlipped:
        return {x, h - 1 - y};
    case kTransposed:
        return {y, x};
    case kQuarterTurnRight:
        return {y, h - 1 - x};
    case kTransversed:
        return {w - 1 - y, h - 1 - x};
    case kQuarterTurnLeft:
        return {w - 1 - y, x};
    default:
        return {x, y};
    }
}

}  // namespace

bool OrientationTurns(int orientation)
{
    return orientation >= kMirrored && orientation <= kQuarterTurnLeft;
}

bool OrientationSwapsSides(int orientation)
{
    return orientation >= kTransposed && orientation <= kQuarterTurnLeft;
}

bool OrientPixels(const PixelRows &source, int orientation, const PixelRows &target)
{
    bool swapped = OrientationSwapsSides(orientation);
    if (target.width != (swapped ? source.height : source.width) ||
        target.height != (swapped ? source.width : source.height))
        return false;
    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x) {
            Point from = StoredPixel(orientation, x, y, source.width, source.height);
            target.pixels[uint64_t(y) * target.width + x] = source.pixels[uint64_t(from.y) * source.width + from.x];
        }
    return true;
}
