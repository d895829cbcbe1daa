/*
 * Paints the view in layers: white first, then the picture decoded from ArtStream, then the
 * optional label on top. The verdict passed in decides which layers are tried, and the verdict
 * returned is meant to be passed in again at the next paint, so a failed step is not repeated for
 * the same stream. GDI+ must already be started.
 */
#include "art/art_paint.h"

#include <windows.h>
#include <gdiplus.h>

#include "art/art_fit.h"
#include "art/art_stream.h"

using namespace Gdiplus::DllExports;
using Gdiplus::GpBitmap;
using Gdiplus::GpGraphics;
using Gdiplus::GpSolidFill;

const int kLabelSize = 10;

static void DrawSourceLabel(GpGraphics *graphics, HDC dc, const RECT &client)
{
    SourceLabel label = SourceLabelFor(ArtSource);
    GpSolidFill *fill = nullptr;
    if (GdipCreateSolidFill(label.argb, &fill) == Gdiplus::Ok) {
        GdipFillRectangleI(graphics, fill, 0, 0, kLabelSize, kLabelSize);
        GdipDeleteBrush(fill);
    }
    RECT textRect = client;
    textRect.left += kLabelSize;
    DrawTextW(dc, label.text, -1, &textRect, 0);
}

// Decodes ArtStream from its first byte and draws it fitted into the client rectangle.
static PictureVerdict DrawPicture(GpGraphics *graphics, const RECT &client)
{
    if (!ArtStream) return kPictureUndecodable;
    LARGE_INTEGER origin = {};
    // Filling the stream and any earlier decode leave its position past the start, so each decode
    // goes back to byte 0.
    ArtStream->Seek(origin, STREAM_SEEK_SET, nullptr);
    GpBitmap *bitmap = nullptr;
    if (GdipCreateBitmapFromStream(ArtStream, &bitmap) != Gdiplus::Ok) return kPictureUndecodable;
    UINT width = 0, height = 0;
    // A zero width or height must stop here, because FitPicture divides by both.
    bool sized = GdipGetImageWidth(bitmap, &width) == Gdiplus::Ok &&
                 GdipGetImageHeight(bitmap, &height) == Gdiplus::Ok && width && height;
    PictureVerdict verdict = kPictureUndecodable;
    if (sized) {
        ArtPlacement at = FitPicture(client.right, client.bottom, width, height);
        bool drawn = GdipDrawImageRectI(graphics, bitmap, at.left, at.top, at.width, at.height) == Gdiplus::Ok;
        verdict = drawn ? kPictureShown : kPictureUndrawable;
    }
    // GDI+ may read from the stream for as long as the bitmap lives, so the bitmap never outlasts
    // this call.
    GdipDisposeImage(bitmap);
    return verdict;
}

PictureVerdict PaintArtView(HDC dc, const RECT &client, int debugLabel, PictureVerdict known)
{
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // A view of no width or height shows nothing of the picture.
    if (known == kPictureUndecodable || client.right <= 0 || client.bottom <= 0) return known;
    GpGraphics *graphics = nullptr;
    // Failing to get a graphics object says nothing about the picture, so the verdict stays as it
    // was.
    if (GdipCreateFromHDC(dc, &graphics) != Gdiplus::Ok) return known;
    PictureVerdict verdict = known == kPictureUndrawable ? known : DrawPicture(graphics, client);
    if (debugLabel && verdict != kPictureUndecodable) DrawSourceLabel(graphics, dc, client);
    GdipDeleteGraphics(graphics);
    return verdict;
}
