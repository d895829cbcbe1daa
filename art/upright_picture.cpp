#include "art/upright_picture.h"

#include <objbase.h>

#include "art/art_stream.h"
#include "art/jpeg_orientation.h"
#include "art/picture_orientation.h"

using namespace Gdiplus::DllExports;

// The orientation read from the stream's own bytes, where GDI+ keeps them.
static int ArtStreamOrientation()
{
    HGLOBAL memory = nullptr;
    STATSTG status = {};
    if (FAILED(GetHGlobalFromStream(ArtStream, &memory)) || FAILED(ArtStream->Stat(&status, STATFLAG_NONAME)))
        return kOrientationNone;
    const void *bytes = GlobalLock(memory);
    if (!bytes) return kOrientationNone;
    SIZE_T size = GlobalSize(memory);
    if (status.cbSize.QuadPart < size) size = SIZE_T(status.cbSize.QuadPart);
    int orientation = ReadJpegOrientation(ByteRange{static_cast<const uint8_t *>(bytes), size});
    GlobalUnlock(memory);
    return orientation;
}

bool DecodeArtStream(DecodedPicture *picture)
{
    if (!ArtStream) return false;
    LARGE_INTEGER origin = {};
    ArtStream->Seek(origin, STREAM_SEEK_SET, nullptr);
    if (GdipCreateBitmapFromStream(ArtStream, picture->bitmap.out()) != Gdiplus::Ok) return false;
    UINT width = 0, height = 0;
    if (GdipGetImageWidth(picture->bitmap.get(), &width) != Gdiplus::Ok ||
        GdipGetImageHeight(picture->bitmap.get(), &height) != Gdiplus::Ok || !width || !height)
        return false;
    picture->orientation = ArtStreamOrientation();
    picture->storedWidth = int(width);
    picture->storedHeight = int(height);
    bool swapped = OrientationSwapsSides(picture->orientation);
    picture->width = swapped ? picture->storedHeight : picture->storedWidth;
    picture->height = swapped ? picture->storedWidth : picture->storedHeight;
    return true;
}

// The bitmap's pixels, premultiplied so that averaging weighs a transparent pixel's colour by nothing.
static bool CopyPixels(Gdiplus::GpBitmap *bitmap, const PixelRows &rows)
{
    Gdiplus::GpRect whole(0, 0, rows.width, rows.height);
    Gdiplus::BitmapData data = {};
    data.Width = UINT(rows.width);
    data.Height = UINT(rows.height);
    data.Stride = rows.width * kBytesPerPixel;
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = rows.pixels;
    if (GdipBitmapLockBits(bitmap, &whole, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                           PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
        return false;
    GdipBitmapUnlockBits(bitmap, &data);
    return true;
}

bool PreparePicture(const DecodedPicture &decoded, int width, int height, PreparedPicture *prepared)
{
    bool larger = decoded.width > width || decoded.height > height;
    bool turned = OrientationTurns(decoded.orientation);
    if (!larger && !turned) {
        prepared->bitmap = decoded.bitmap.get();
        prepared->width = decoded.storedWidth;
        prepared->height = decoded.storedHeight;
        return true;
    }
    bool swapped = OrientationSwapsSides(decoded.orientation);
    PixelBuffer pixels;
    if (!pixels.Allocate(decoded.storedWidth, decoded.storedHeight) || !CopyPixels(decoded.bitmap.get(), pixels.rows()))
        return false;
    if (larger) {
        // Averaging and turning commute, so the small picture is turned, not the large one.
        PixelBuffer smaller;
        if (!smaller.Allocate(swapped ? height : width, swapped ? width : height) ||
            !AreaAverage(pixels.rows(), smaller.rows()))
            return false;
        pixels.Swap(smaller);
    }
    if (turned) {
        PixelBuffer upright;
        const PixelRows &stored = pixels.rows();
        if (!upright.Allocate(swapped ? stored.height : stored.width, swapped ? stored.width : stored.height) ||
            !OrientPixels(stored, decoded.orientation, upright.rows()))
            return false;
        pixels.Swap(upright);
    }
    prepared->pixels.Swap(pixels);
    const PixelRows &shown = prepared->pixels.rows();
    if (GdipCreateBitmapFromScan0(shown.width, shown.height, shown.width * kBytesPerPixel, PixelFormat32bppPARGB,
                                  reinterpret_cast<BYTE *>(shown.pixels), prepared->made.out()) != Gdiplus::Ok)
        return false;
    prepared->bitmap = prepared->made.get();
    prepared->width = shown.width;
    prepared->height = shown.height;
    return true;
}
