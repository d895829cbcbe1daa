// The view's picture as the view draws it: decoded by GDI+, turned upright by
// the EXIF orientation its JPEG bytes give (GDI+ under Wine reports none), and,
// when larger than its place, averaged down to exactly that size, so that GDI+
// draws it one to one and no system's scaler decides its pixels. Only a picture
// of more than 64 million pixels is left to GDI+'s scaler. On the thread that
// paints the rendering (the art worker), as every GDI+ object here.
#pragma once
#include <windows.h>
#include <gdiplus.h>

#include <functional>

#include "art/paint_guards.h"

struct DecodedPicture {
    OwnedBitmap bitmap;
    int orientation;  // kOrientationNone or 1..8
    int storedWidth, storedHeight;
    int width, height;  // as shown, upright
};

// False when stream is null, GDI+ makes no bitmap of it, or it has no size or
// more than kMaxPicturePixels.
bool DecodeWithGdiplus(IStream *stream, DecodedPicture *picture);

struct PreparedPicture {
    PixelBuffer pixels;  // what made draws from; released after it
    OwnedBitmap made;
    Gdiplus::GpBitmap *bitmap;  // made, or the decoded bitmap when it needs neither turning nor shrinking
    int width, height;
};

// The decoded picture ready to be drawn into width × height (both above 0);
// false when memory runs out or GDI+ fails.
bool PreparePicture(const DecodedPicture &decoded, int width, int height, PreparedPicture *prepared);

// The longest side of the small copy kept of a decoded picture.
const int kSmallCopySide = 512;

// A decoded picture kept upright and small, from which a new size of the view is
// drawn at once while the exact rendering is made from the stream.
struct SmallCopy {
    PixelBuffer pixels;
    DecodedPicture picture;           // a bitmap over pixels, upright; released before them
    int pictureWidth, pictureHeight;  // the whole picture's, upright: where it is placed
};

// Asked between rows while the small copy is made: false gives it up.
typedef std::function<bool()> KeepCopying;

// False when memory runs out, GDI+ fails, the picture is too large to average,
// or keepCopying gave the copy up.
bool MakeSmallCopy(const DecodedPicture &decoded, SmallCopy *copy, const KeepCopying &keepCopying);
