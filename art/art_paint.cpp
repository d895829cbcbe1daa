#include "art/art_paint.h"

#include <windows.h>
#include <gdiplus.h>

#include "art/art_fit.h"
#include "art/art_source.h"
#include "art/paint_guards.h"
#include "art/upright_picture.h"

using namespace Gdiplus::DllExports;
using Gdiplus::GpGraphics;

const int kLabelSize = 10;

static void DrawSourceLabel(GpGraphics *graphics, HDC dc, const RECT &client, DWORD source)
{
    SourceLabel label = SourceLabelFor(source);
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

// Draws the picture upright, placed as a pictureWidth × pictureHeight picture fitted into the client rectangle.
static PictureVerdict DrawPicture(GpGraphics *graphics, const RECT &client, const DecodedPicture &decoded,
                                  int pictureWidth, int pictureHeight)
{
    ArtPlacement at = FitPicture(client.right, client.bottom, pictureWidth, pictureHeight);
    // A sliver that rounds down to nothing leaves the view white.
    if (at.width <= 0 || at.height <= 0) return kPictureShown;
    PreparedPicture prepared;
    if (!PreparePicture(decoded, at.width, at.height, &prepared)) return kPictureUndrawable;
    return DrawMirrored(graphics, prepared, at) ? kPictureShown : kPictureUndrawable;
}

// White over the client rectangle, then draw(graphics) and, with the debug setting, the label of the
// picture's source unless there was no picture to decode.
template <typename Draw>
static PictureVerdict PaintView(HDC dc, const RECT &client, const ArtLook &look, PictureVerdict known, Draw draw)
{
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // A view of no width or height shows nothing of the picture.
    if (known == kPictureUndecodable || client.right <= 0 || client.bottom <= 0) return known;
    OwnedGraphics graphics;
    if (GdipCreateFromHDC(dc, graphics.out()) != Gdiplus::Ok) return known;
    PictureVerdict verdict = known == kPictureUndrawable ? known : draw(graphics.get());
    if (look.debugLabel && verdict != kPictureUndecodable) DrawSourceLabel(graphics.get(), dc, client, look.source);
    return verdict;
}

PictureVerdict PaintDecodedArt(HDC dc, const RECT &client, const DecodedPicture *decoded, const ArtLook &look,
                               PictureVerdict known)
{
    if (!decoded && known != kPictureUndrawable) known = kPictureUndecodable;
    return PaintView(dc, client, look, known, [&](GpGraphics *graphics) {
        return DrawPicture(graphics, client, *decoded, decoded->width, decoded->height);
    });
}

PictureVerdict PaintArtView(HDC dc, const RECT &client, IStream *stream, const ArtLook &look, PictureVerdict known)
{
    DecodedPicture decoded;
    bool decodes = PictureMayDecode(known) && DecodeWithGdiplus(stream, &decoded);
    return PaintDecodedArt(dc, client, decodes ? &decoded : nullptr, look, known);
}

void PaintArtFromCopy(HDC dc, const RECT &client, const SmallCopy &copy, const ArtLook &look)
{
    PaintView(dc, client, look, kPictureUntried, [&](GpGraphics *graphics) {
        return DrawPicture(graphics, client, copy.picture, copy.pictureWidth, copy.pictureHeight);
    });
}
