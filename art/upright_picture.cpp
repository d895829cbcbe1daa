#include "art/upright_picture.h"

#include <objbase.h>

#include "art/art_fit.h"
#include "art/jpeg_orientation.h"
#include "art/picture_header.h"
#include "art/picture_orientation.h"

using namespace Gdiplus::DllExports;

// The orientation read from the encoded bytes in the stream's memory.
static int StreamOrientation(IStream *stream)
{
    HGLOBAL memory = nullptr;
    STATSTG status = {};
    if (FAILED(GetHGlobalFromStream(stream, &memory)) || FAILED(stream->Stat(&status, STATFLAG_NONAME)))
        return kOrientationNone;
    const void *bytes = GlobalLock(memory);
    if (!bytes) return kOrientationNone;
    SIZE_T size = GlobalSize(memory);
    if (status.cbSize.QuadPart < size) size = SIZE_T(status.cbSize.QuadPart);
    int orientation = ReadJpegOrientation(ByteRange{static_cast<const uint8_t *>(bytes), size});
    GlobalUnlock(memory);
    return orientation;
}

bool DecodeWithGdiplus(IStream *stream, DecodedPicture *picture)
{
    if (!stream) return false;
    LARGE_INTEGER origin = {};
    stream->Seek(origin, STREAM_SEEK_SET, nullptr);
    if (GdipCreateBitmapFromStream(stream, picture->bitmap.out()) != Gdiplus::Ok) return false;
    UINT width = 0, height = 0;
    if (GdipGetImageWidth(picture->bitmap.get(), &width) != Gdiplus::Ok ||
        GdipGetImageHeight(picture->bitmap.get(), &height) != Gdiplus::Ok || !width || !height)
        return false;
    // A header the sniff read otherwise than the decoder never costs more than the cap past here.
    if (uint64_t(width) * height > kMaxPicturePixels) return false;
    picture->orientation = StreamOrientation(stream);
    picture->storedWidth = int(width);
    picture->storedHeight = int(height);
    bool swapped = OrientationSwapsSides(picture->orientation);
    picture->width = swapped ? picture->storedHeight : picture->storedWidth;
    picture->height = swapped ? picture->storedWidth : picture->storedHeight;
    return true;
}

// The bitmap's rows from top on, as many as rows holds, premultiplied so that
// averaging weighs a transparent pixel's colour by nothing.
static bool CopyPixels(Gdiplus::GpBitmap *bitmap, int top, const PixelRows &rows)
{
    Gdiplus::GpRect part(0, top, rows.width, rows.height);
    Gdiplus::BitmapData data = {};
    data.Width = UINT(rows.width);
    data.Height = UINT(rows.height);
    data.Stride = rows.width * kBytesPerPixel;
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = rows.pixels;
    if (GdipBitmapLockBits(bitmap, &part, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                           PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
        return false;
    GdipBitmapUnlockBits(bitmap, &data);
    return true;
}

// The decoded picture averaged down into target, its rows copied out band by
// band so that a large picture is never held twice. A null keepCopying never gives up.
static bool AverageBitmap(const DecodedPicture &decoded, const PixelRows &target, const KeepCopying &keepCopying)
{
    PixelBuffer band;
    if (!band.Allocate(decoded.storedWidth, MostSourceRows(decoded.storedHeight, target.height))) return false;
    for (int j = 0; j < target.height; ++j) {
        if (keepCopying && !keepCopying()) return false;
        RowSpan rows = SourceRowsOf(j, decoded.storedHeight, target.height);
        PixelRows part = {band.rows().pixels, decoded.storedWidth, rows.last - rows.first + 1};
        if (!CopyPixels(decoded.bitmap.get(), rows.first, part) ||
            !AverageRow(part, rows.first, decoded.storedHeight, target, j))
            return false;
    }
    return true;
}

// Above this many pixels a picture is left to GDI+'s own scaler: averaging it
// would hold the view up for seconds.
const uint64_t kMostAveragedPixels = uint64_t(1) << 26;

// Averaging and turning commute, so the small picture is turned, not the large one.
static bool FillUprightPixels(const DecodedPicture &decoded, bool shrink, int width, int height, PixelBuffer *out,
                              const KeepCopying &keepCopying)
{
    bool swapped = OrientationSwapsSides(decoded.orientation);
    PixelBuffer pixels;
    bool filled = shrink ? pixels.Allocate(swapped ? height : width, swapped ? width : height) &&
                               AverageBitmap(decoded, pixels.rows(), keepCopying)
                         : pixels.Allocate(decoded.storedWidth, decoded.storedHeight) &&
                               CopyPixels(decoded.bitmap.get(), 0, pixels.rows());
    if (!filled) return false;
    if (OrientationTurns(decoded.orientation)) {
        PixelBuffer upright;
        const PixelRows &stored = pixels.rows();
        if (!upright.Allocate(swapped ? stored.height : stored.width, swapped ? stored.width : stored.height) ||
            !OrientPixels(stored, decoded.orientation, upright.rows()))
            return false;
        pixels.Swap(upright);
    }
    out->Swap(pixels);
    return true;
}

static bool Averageable(const DecodedPicture &decoded)
{
    return uint64_t(decoded.storedWidth) * uint64_t(decoded.storedHeight) <= kMostAveragedPixels;
}

// A GDI+ bitmap over the pixels, which must outlive it.
static bool WrapPixels(const PixelBuffer &pixels, OwnedBitmap *bitmap)
{
    const PixelRows &rows = pixels.rows();
    return GdipCreateBitmapFromScan0(rows.width, rows.height, rows.width * kBytesPerPixel, PixelFormat32bppPARGB,
                                     reinterpret_cast<BYTE *>(rows.pixels), bitmap->out()) == Gdiplus::Ok;
}

bool PreparePicture(const DecodedPicture &decoded, int width, int height, PreparedPicture *prepared)
{
    bool larger = (decoded.width > width || decoded.height > height) && Averageable(decoded);
    if (!larger && !OrientationTurns(decoded.orientation)) {
        prepared->bitmap = decoded.bitmap.get();
        prepared->width = decoded.storedWidth;
        prepared->height = decoded.storedHeight;
        return true;
    }
    if (!FillUprightPixels(decoded, larger, width, height, &prepared->pixels, nullptr) ||
        !WrapPixels(prepared->pixels, &prepared->made))
        return false;
    prepared->bitmap = prepared->made.get();
    prepared->width = prepared->pixels.rows().width;
    prepared->height = prepared->pixels.rows().height;
    return true;
}

bool MakeSmallCopy(const DecodedPicture &decoded, SmallCopy *copy, const KeepCopying &keepCopying)
{
    if (!Averageable(decoded)) return false;
    int width = decoded.width, height = decoded.height;
    if (width > kSmallCopySide || height > kSmallCopySide) {
        ArtPlacement fit = FitPicture(kSmallCopySide, kSmallCopySide, width, height);
        width = fit.width > 0 ? fit.width : 1;
        height = fit.height > 0 ? fit.height : 1;
    }
    bool shrink = width < decoded.width || height < decoded.height;
    if (!FillUprightPixels(decoded, shrink, width, height, &copy->pixels, keepCopying) ||
        !WrapPixels(copy->pixels, &copy->picture.bitmap))
        return false;
    copy->picture.width = copy->picture.storedWidth = width;
    copy->picture.height = copy->picture.storedHeight = height;
    copy->picture.orientation = kOrientationNone;
    copy->pictureWidth = decoded.width;
    copy->pictureHeight = decoded.height;
    return true;
}
