// ArtStream's picture as the view draws it: decoded by GDI+, turned upright by
// the EXIF orientation its JPEG bytes give (GDI+ under Wine reports none), and,
// when larger than its place, averaged down to exactly that size, so that GDI+
// draws it one to one and no system's scaler decides its pixels. Only a picture
// of more than 64 million pixels is left to GDI+'s scaler.
#pragma once
#include <windows.h>
#include <gdiplus.h>

#include "art/paint_guards.h"

struct DecodedPicture {
    OwnedBitmap bitmap;
    int orientation;  // kOrientationNone or 1..8
    int storedWidth, storedHeight;
    int width, height;  // as shown, upright
};

// False when ArtStream is empty, GDI+ makes no bitmap of it, or it has no size.
bool DecodeArtStream(DecodedPicture *picture);

struct PreparedPicture {
    PixelBuffer pixels;  // what made draws from; released after it
    OwnedBitmap made;
    Gdiplus::GpBitmap *bitmap;  // made, or the decoded bitmap when it needs neither turning nor shrinking
    int width, height;
};

// The decoded picture ready to be drawn into width × height (both above 0);
// false when memory runs out or GDI+ fails.
bool PreparePicture(const DecodedPicture &decoded, int width, int height, PreparedPicture *prepared);
