/*
 * Keeps the finished view in a bitmap and copies it to the screen while size, source and label
 * setting match those it was made for. RenderingCurrent tells whether the bitmap may be copied;
 * StreamVerdict remembers how GDI+ fared with the stream. A changed stream resets both, while the
 * other resets leave the verdict alone, so a known failure is not tried again.
 */
#include "art/art_rendering.h"

#include "art/art_paint.h"
#include "art/art_stream.h"
#include "common/kept_bitmap.h"

struct RenderingInputs {
    int width, height;
    DWORD source;
    int debugLabel;
};

static KeptBitmap Rendering;
static bool RenderingCurrent;  // false: made again at the next paint
static RenderingInputs RenderedFor;
static PictureVerdict StreamVerdict;  // what GDI+ made of the present ArtStream

static bool SameInputs(const RenderingInputs &a, const RenderingInputs &b)
{
    return a.width == b.width && a.height == b.height && a.source == b.source && a.debugLabel == b.debugLabel;
}

void PaintKeptArt(HDC dc, const RECT &client, int debugLabel)
{
    if (client.right <= 0 || client.bottom <= 0) return;
    RenderingInputs inputs = {client.right, client.bottom, ArtSource, debugLabel};
    if (!RenderingCurrent || !SameInputs(inputs, RenderedFor)) {
        // From here until the repaint is done the bitmap may not match RenderedFor, so the early
        // return below leaves it marked as stale.
        RenderingCurrent = false;
        if (!SizeKeptBitmap(&Rendering, dc, client.right, client.bottom)) {
            // Without memory for the bitmap the view is painted straight onto the screen.
            StreamVerdict = PaintArtView(dc, client, debugLabel, StreamVerdict);
            return;
        }
        ScopedDCState fresh(Rendering.dc);
        StreamVerdict = PaintArtView(Rendering.dc, client, debugLabel, StreamVerdict);
        RenderedFor = inputs;
        RenderingCurrent = true;
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, Rendering.dc, 0, 0, SRCCOPY);
}

void ArtStreamChanged()
{
    RenderingCurrent = false;
    StreamVerdict = kPictureUntried;
}

void ForgetArtRendering()
{
    RenderingCurrent = false;
}

void ReleaseArtRendering()
{
    ReleaseKeptBitmap(&Rendering);
    RenderingCurrent = false;
}
