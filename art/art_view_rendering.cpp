#include "art/art_view_rendering.h"

#include <string.h>

#include <utility>

#include "art/art_view_report.h"
#include "art/art_worker.h"

static bool SameInputs(const RenderingInputs &a, const RenderingInputs &b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

static void EndPendingRendering(ArtViewState *state)
{
    state->askPending = false;
    RemovePropW(state->view, kArtPendingProperty);
}

// Takes a rendering in, unless it shows a picture or a look that is gone; true when it changed what the view shows.
static bool TakeInRendering(ArtViewState *state, std::unique_ptr<ArtRendering> rendering)
{
    const RenderingInputs made = rendering->inputs;
    if (made.pictureGeneration != state->pictureGeneration || made.lookGeneration != state->lookGeneration)
        return false;
    if (rendering->exact && rendering->verdict == kPictureUndecodable) {
        // The search goes on past a picture that only the decode could refuse; white until it has.
        // The worker went past every name of a folder already.
        EndPendingRendering(state);
        state->verdict = kPictureUndecodable;
        if (!state->picture.folderSearch.folder[0])
            PostMessageW(state->bar, kArtPictureUndecodable, made.pictureGeneration, 0);
        return true;
    }
    if (rendering->exact) state->verdict = rendering->verdict;
    // The picture the worker found in the folder is kept for the picture's new sizes.
    if (rendering->read.get() && state->picture.folderSearch.folder[0]) {
        state->picture.folderSearch = FolderSearch();
        state->picture.stream = std::move(rendering->read);
    }
    if (!rendering->bitmap.get()) {
        state->failed = made;
        state->failedKnown = true;
    } else if (HoldKeptBitmap(&state->shown, static_cast<HBITMAP>(rendering->bitmap.release()), made.width,
                              made.height)) {
        state->shownFor = made;
    }
    if (rendering->exact && state->askPending && SameInputs(state->asked, made)) EndPendingRendering(state);
    return true;
}

// The request for the rendering of wanted, with a stream of its own; false when none can be had.
static bool MakeRequest(const ArtViewState &state, const RenderingInputs &wanted, ArtRequest *request)
{
    request->inputs = wanted;
    request->known = state.verdict;
    request->stream = CloneStream(state.picture.stream.get());
    if (!request->stream.get()) request->folderSearch = state.picture.folderSearch;
    return request->stream.get() || request->folderSearch.folder[0];
}

// Asks the worker for the rendering of wanted; without a worker it is made here, for the paint under way to show.
static void RequestRendering(ArtViewState *state, const RenderingInputs &wanted)
{
    ArtRequest request;
    // Without a stream of its own the request would find no picture: the next paint asks again.
    if (!MakeRequest(*state, wanted, &request)) return;
    state->asked = wanted;
    state->askPending = true;
    SetPropW(state->view, kArtPendingProperty, reinterpret_cast<HANDLE>(1));
    if (!state->withoutWorker && AskArtWorker(state->view, &request)) return;
    if (std::unique_ptr<ArtRendering> rendering = RenderArtRequest(request))
        TakeInRendering(state, std::move(rendering));
}

// What the view showed, at its place from the top left, and white around it.
static void PaintShown(const KeptBitmap &shown, HDC dc, const RECT &client)
{
    if (shown.bitmap) {
        BitBlt(dc, 0, 0, shown.width, shown.height, shown.dc, 0, 0, SRCCOPY);
        ExcludeClipRect(dc, 0, 0, shown.width, shown.height);
    }
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

// The rendering of the view's client size, asked for unless it is shown, on its way or failed before.
static void RequestRenderingOfSize(ArtViewState *state, const RECT &client)
{
    if (!PictureToDecode(state->picture) || state->verdict == kPictureUndecodable) return;
    RenderingInputs wanted = {
        client.right,         client.bottom, state->picture.source, state->debugLabel, state->pictureGeneration,
        state->lookGeneration};
    bool shows = state->shown.bitmap && SameInputs(state->shownFor, wanted);
    bool onItsWay = state->askPending && SameInputs(state->asked, wanted);
    bool failedBefore = state->failedKnown && SameInputs(state->failed, wanted);
    if (!shows && !onItsWay && !failedBefore) RequestRendering(state, wanted);
}

void PaintArtViewRendering(ArtViewState *state, HDC dc, const RECT &client)
{
    if (client.right <= 0 || client.bottom <= 0) return;
    RequestRenderingOfSize(state, client);
    // Nothing to decode, or a rendering made just now found nothing: white at once, as no picture is.
    if (!PictureToDecode(state->picture) || state->verdict == kPictureUndecodable) {
        ReleaseKeptBitmap(&state->shown);
        EndPendingRendering(state);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        return;
    }
    PaintShown(state->shown, dc, client);
}

void TakeReadyRendering(ArtViewState *state)
{
    std::unique_ptr<ArtRendering> rendering = TakeArtRendering();
    if (rendering && TakeInRendering(state, std::move(rendering))) InvalidateRect(state->view, nullptr, FALSE);
}

void RenderNewPicture(ArtViewState *state)
{
    ++state->pictureGeneration;
    state->verdict = kPictureUntried;
    state->failedKnown = false;
    // Asked for now, not at the view's next paint, so that the worker begins at once; a view
    // that cannot be seen asks at its paint, as before.
    RECT client;
    if (IsWindowVisible(state->view) && GetClientRect(state->view, &client) && client.right > 0 && client.bottom > 0)
        RequestRenderingOfSize(state, client);
}

void RenderNewLook(ArtViewState *state)
{
    ++state->lookGeneration;
    state->failedKnown = false;
}

void ReleaseArtViewRendering(ArtViewState *state)
{
    StopArtWorker();
    ReleaseKeptBitmap(&state->shown);
    EndPendingRendering(state);
    state->failedKnown = false;
}
