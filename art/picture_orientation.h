// Turning a picture's pixels upright by its EXIF orientation (1..8): the stored
// rows mirrored, rotated by a quarter, half or three quarters, or both. Portable.
#pragma once
#include "art/area_average.h"

// True for the orientations that change the pixels (2..8).
bool OrientationTurns(int orientation);
// True for the orientations that show the picture with width and height swapped (5..8).
bool OrientationSwapsSides(int orientation);

// Fills target with source as it shows under orientation; target is source's
// size, width and height swapped when OrientationSwapsSides. Any other
// orientation than 2..8 copies the pixels unchanged. False when the sizes do not
// fit that.
bool OrientPixels(const PixelRows &source, int orientation, const PixelRows &target);
