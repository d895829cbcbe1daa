#include "art/art_rendering.h"

#include <string.h>
#include <wchar.h>

#include "art/art_stream.h"
#include "art/art_worker.h"
#include "art/resolver.h"
#include "common/kept_bitmap.h"
#include "link/now_playing.h"

static unsigned StreamGeneration = 1, LookGeneration = 1;
static PictureVerdict StreamVerdict;  // what GDI+ made of the present art stream

// The rendering the view shows, and what it was made for.
static KeptBitmap Shown;
static RenderingInputs ShownFor;

// The rendering asked for last, until it arrives exactly.
static RenderingInputs Asked;
static bool AskPending;
// A rendering whose bitmap could not be made is not asked for again.
static RenderingInputs Failed;
static bool FailedKnown;

static bool Same(const RenderingInputs &a, const RenderingInputs &b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

static void Settle(HWND view)
{
    AskPending = false;
    RemovePropW(view, kArtPendingProperty);
}

// Takes a rendering in, unless it shows a picture or a look that is gone.
static void Accept(HWND view, ArtRendering *rendering)
{
    const RenderingInputs &made = rendering->inputs;
    if (made.streamGeneration != StreamGeneration || made.lookGeneration != LookGeneration) {
        FreeArtRendering(rendering);
        return;
    }
    if (rendering->exact && rendering->verdict == kPictureUndecodable) {
        // The search goes on past a picture that only the decode could refuse.
        FreeArtRendering(rendering);
        Settle(view);
        StreamVerdict = kPictureUndecodable;
        PassOverUndecodableArt(NowPlaying());
        InvalidateRect(view, nullptr, FALSE);
        return;
    }
    if (rendering->exact) StreamVerdict = rendering->verdict;
    if (rendering->read) AdoptArtFileBytes(rendering->read);
    rendering->read = nullptr;
    if (!rendering->bitmap) {
        Failed = made;
        FailedKnown = true;
    } else if (HoldKeptBitmap(&Shown, rendering->bitmap, made.width, made.height)) {
        ShownFor = made;
    }
    rendering->bitmap = nullptr;
    if (rendering->exact && AskPending && Same(Asked, made)) Settle(view);
    FreeArtRendering(rendering);
    InvalidateRect(view, nullptr, FALSE);
}

// Asks the worker for the rendering of wanted; without a worker it is made here.
static void Ask(HWND view, const RenderingInputs &wanted)
{
    ArtRequest request = {wanted, nullptr, StreamVerdict, {}};
    IStream *stream = ArtStream();
    // Without a stream of its own the request would find no picture: the next paint asks again.
    if (stream && FAILED(stream->Clone(&request.stream))) return;
    wcscpy(request.file, ArtFile());
    Asked = wanted;
    AskPending = true;
    SetPropW(view, kArtPendingProperty, reinterpret_cast<HANDLE>(1));
    if (AskArtWorker(view, request)) return;
    ArtRendering *rendering = RenderArtRequest(request);
    request.stream->Release();
    if (rendering) Accept(view, rendering);
}

// What the view showed, at its place from the top left, and white around it.
static void PaintShown(HDC dc, const RECT &client)
{
    if (Shown.bitmap) {
        BitBlt(dc, 0, 0, Shown.width, Shown.height, Shown.dc, 0, 0, SRCCOPY);
        ExcludeClipRect(dc, 0, 0, Shown.width, Shown.height);
    }
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void PaintKeptArt(HWND view, HDC dc, const RECT &client, int debugLabel)
{
    if (client.right <= 0 || client.bottom <= 0) return;
    if ((!ArtStream() && !ArtFile()[0]) || StreamVerdict == kPictureUndecodable) {
        // Nothing to decode: white at once, as no picture is.
        ReleaseKeptBitmap(&Shown);
        Settle(view);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        return;
    }
    RenderingInputs wanted = {client.right, client.bottom, ArtSource(), debugLabel, StreamGeneration, LookGeneration};
    if (!(Shown.bitmap && Same(ShownFor, wanted)) && !(AskPending && Same(Asked, wanted)) &&
        !(FailedKnown && Same(Failed, wanted)))
        Ask(view, wanted);
    PaintShown(dc, client);
}

void TakeReadyRendering(HWND view)
{
    if (ArtRendering *rendering = TakeArtRendering()) Accept(view, rendering);
}

void ArtStreamChanged()
{
    ++StreamGeneration;
    StreamVerdict = kPictureUntried;
    FailedKnown = false;
}

void ForgetArtRendering()
{
    ++LookGeneration;
    FailedKnown = false;
}

void ReleaseArtRendering(HWND view)
{
    StopArtWorker();
    ReleaseKeptBitmap(&Shown);
    Settle(view);
    FailedKnown = false;
}
