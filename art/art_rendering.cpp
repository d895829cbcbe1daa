#include "art/art_rendering.h"

#include "art/art_paint.h"
#include "art/art_stream.h"
#include "common/kept_rendering.h"

struct RenderingInputs {
    int width, height;
    DWORD source;
    int debugLabel;
};

static KeptRendering<RenderingInputs> Rendering;
static PictureVerdict StreamVerdict;  // what GDI+ made of the present ArtStream

void PaintKeptArt(HDC dc, const RECT &client, int debugLabel)
{
    if (client.right <= 0 || client.bottom <= 0) return;
    RenderingInputs inputs = {client.right, client.bottom, ArtSource, debugLabel};
    HDC rendering =
        KeepRendering(&Rendering, dc, client.right, client.bottom, inputs, [&](HDC target, const RenderingInputs *) {
            StreamVerdict = PaintArtView(target, client, debugLabel, StreamVerdict);
        });
    if (!rendering) {
        // Without memory for the bitmap the view is painted straight onto the screen.
        StreamVerdict = PaintArtView(dc, client, debugLabel, StreamVerdict);
        return;
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, rendering, 0, 0, SRCCOPY);
}

void ArtStreamChanged()
{
    ForgetRendering(&Rendering);
    StreamVerdict = kPictureUntried;
}

void ForgetArtRendering()
{
    ForgetRendering(&Rendering);
}

void ReleaseArtRendering()
{
    ReleaseRendering(&Rendering);
}
