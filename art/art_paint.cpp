#include "art/art_paint.h"

#include <windows.h>
#include <gdiplus.h>

#include "art/art_fit.h"
#include "art/art_stream.h"
#include "art/paint_guards.h"
#include "art/upright_picture.h"

using namespace Gdiplus::DllExports;
using Gdiplus::GpGraphics;

const int kLabelSize = 10;

static void DrawSourceLabel(GpGraphics *graphics, HDC dc, const RECT &client)
{
    SourceLabel label = SourceLabelFor(ArtSource);
    OwnedSolidFill fill;
    if (GdipCreateSolidFill(label.argb, fill.out()) == Gdiplus::Ok)
        GdipFillRectangleI(graphics, fill.get(), 0, 0, kLabelSize, kLabelSize);
    RECT textRect = client;
    textRect.left += kLabelSize;
    DrawTextW(dc, label.text, -1, &textRect, 0);
}

// Draws the picture into its place as a picture viewer does: high-quality
// interpolation and pixel offsets, and the picture mirrored beyond its edges, so
// that the scaler blends the edge rows with themselves, not with nothing.
static bool DrawMirrored(GpGraphics *graphics, const PreparedPicture &picture, const ArtPlacement &at)
{
    OwnedImageAttributes attributes;
    if (GdipCreateImageAttributes(attributes.out()) != Gdiplus::Ok ||
        GdipSetImageAttributesWrapMode(attributes.get(), Gdiplus::WrapModeTileFlipXY, 0, FALSE) != Gdiplus::Ok)
        return false;
    Gdiplus::GraphicsState before = 0;
    GdipSaveGraphics(graphics, &before);
    GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeHighQualityBicubic);
    GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHighQuality);
    bool drawn =
        GdipDrawImageRectRectI(graphics, picture.bitmap, at.left, at.top, at.width, at.height, 0, 0, picture.width,
                               picture.height, Gdiplus::UnitPixel, attributes.get(), nullptr, nullptr) == Gdiplus::Ok;
    GdipRestoreGraphics(graphics, before);
    return drawn;
}

// Decodes ArtStream from its first byte and draws it upright, fitted into the client rectangle.
static PictureVerdict DrawPicture(GpGraphics *graphics, const RECT &client)
{
    DecodedPicture decoded;
    if (!DecodeArtStream(&decoded)) return kPictureUndecodable;
    ArtPlacement at = FitPicture(client.right, client.bottom, decoded.width, decoded.height);
    // A sliver that rounds down to nothing leaves the view white.
    if (at.width <= 0 || at.height <= 0) return kPictureShown;
    PreparedPicture prepared;
    if (!PreparePicture(decoded, at.width, at.height, &prepared)) return kPictureUndrawable;
    return DrawMirrored(graphics, prepared, at) ? kPictureShown : kPictureUndrawable;
}

PictureVerdict PaintArtView(HDC dc, const RECT &client, int debugLabel, PictureVerdict known)
{
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // A view of no width or height shows nothing of the picture.
    if (known == kPictureUndecodable || client.right <= 0 || client.bottom <= 0) return known;
    OwnedGraphics graphics;
    if (GdipCreateFromHDC(dc, graphics.out()) != Gdiplus::Ok) return known;
    PictureVerdict verdict = known == kPictureUndrawable ? known : DrawPicture(graphics.get(), client);
    if (debugLabel && verdict != kPictureUndecodable) DrawSourceLabel(graphics.get(), dc, client);
    return verdict;
}
