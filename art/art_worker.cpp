#include "art/art_worker.h"

#include <new>
#include <utility>

#include "common/dib_section.h"

// The lock guards waiting, ready and stopping, which both threads touch. The
// player's thread alone writes thread, wake and view, and only while no worker
// runs: before it starts and after it has ended.
struct Worker {
    CRITICAL_SECTION lock;
    HANDLE thread, wake;
    HWND view;                            // where renderings are posted, until the stop begins
    std::unique_ptr<ArtRequest> waiting;  // the newest request not yet begun
    std::unique_ptr<ArtRendering> ready;  // the newest rendering not yet taken
    bool stopping;
};
static Worker Work;

// A rendering of request's inputs drawn by paint(dc, client), which answers the verdict.
template <typename Paint>
static std::unique_ptr<ArtRendering> MakeRendering(HDC dc, const ArtRequest &request, bool exact, Paint paint)
{
    std::unique_ptr<ArtRendering> rendering(
        new (std::nothrow) ArtRendering{request.inputs, OwnedGdiObject(), request.known, exact, OwnedStream()});
    if (!rendering) return nullptr;
    RECT client = {0, 0, request.inputs.width, request.inputs.height};
    rendering->bitmap.reset(CreateTopDownDib(dc, client.right, client.bottom, 32));
    if (!rendering->bitmap.get()) return rendering;
    {
        ScopedSelect into(dc, rendering->bitmap.get());
        ScopedDCState fresh(dc);
        rendering->verdict = paint(dc, client);
    }
    GdiFlush();
    return rendering;
}

static ArtLook LookOf(const ArtRequest &request)
{
    return ArtLook{request.inputs.source, request.inputs.debugLabel};
}

// Decodes the request's picture into decoded: its own stream, or the first
// picture of its folder that decodes, whose bytes are then in read.
static bool DecodeRequestPicture(const ArtRequest &request, OwnedStream *read, std::unique_ptr<DecodedPicture> *decoded)
{
    if (!PictureMayDecode(request.known)) return false;
    auto decodes = [&](IStream *stream) {
        decoded->reset(new (std::nothrow) DecodedPicture());
        return *decoded && DecodeWithGdiplus(stream, decoded->get());
    };
    if (request.stream.get()) return decodes(request.stream.get());
    *read = FindFolderPicture(request.folderSearch, decodes);
    return read->get() != nullptr;
}

// The exact rendering of the picture decoded, or of none.
static std::unique_ptr<ArtRendering> ExactRendering(HDC dc, const ArtRequest &request, const DecodedPicture *decoded)
{
    return MakeRendering(dc, request, true, [&](HDC target, const RECT &client) {
        return PaintDecodedArt(target, client, decoded, LookOf(request), request.known);
    });
}

// The bytes found in the folder go to the view with the exact rendering, so that
// the view keeps them for the picture's new sizes as it keeps any picture's.
// A clone of its own: the decoded bitmap here may still read the worker's.
static std::unique_ptr<ArtRendering> HandingOver(std::unique_ptr<ArtRendering> rendering, const OwnedStream &read)
{
    if (rendering) rendering->read = CloneStream(read.get());
    return rendering;
}

std::unique_ptr<ArtRendering> RenderArtRequest(const ArtRequest &request)
{
    MemoryDC dc(nullptr);
    if (!dc.get()) return nullptr;
    OwnedStream read;  // outlives the decoded bitmap, which may read it
    std::unique_ptr<DecodedPicture> decoded;
    bool decodes = DecodeRequestPicture(request, &read, &decoded);
    return HandingOver(ExactRendering(dc.get(), request, decodes ? decoded.get() : nullptr), read);
}

static bool Stopping()
{
    EnterCriticalSection(&Work.lock);
    bool stopping = Work.stopping;
    LeaveCriticalSection(&Work.lock);
    return stopping;
}

static bool RequestWaiting()
{
    EnterCriticalSection(&Work.lock);
    bool waiting = Work.waiting != nullptr;
    LeaveCriticalSection(&Work.lock);
    return waiting;
}

// Hands the rendering to the view, in place of one it has not taken yet.
static void Deliver(std::unique_ptr<ArtRendering> rendering)
{
    if (!rendering) return;
    std::unique_ptr<ArtRendering> untaken;
    EnterCriticalSection(&Work.lock);
    if (!Work.stopping) {
        untaken = std::move(Work.ready);
        Work.ready = std::move(rendering);
        PostMessageW(Work.view, kArtRenderingReady, 0, 0);
    }
    LeaveCriticalSection(&Work.lock);
}

// The small copy waits for no request: the next picture matters more than a new size of this one.
static bool NothingElseToDo()
{
    return !RequestWaiting() && !Stopping();
}

// The next request, waiting for one; none once the worker is to stop.
static std::unique_ptr<ArtRequest> NextRequest()
{
    for (;;) {
        EnterCriticalSection(&Work.lock);
        bool stopping = Work.stopping;
        std::unique_ptr<ArtRequest> request;
        if (!stopping) request = std::move(Work.waiting);
        LeaveCriticalSection(&Work.lock);
        if (request || stopping) return request;
        WaitForSingleObject(Work.wake, INFINITE);
    }
}

// The small copy of the picture last decoded, and which picture it is.
struct KeptCopy {
    std::unique_ptr<SmallCopy> copy;
    unsigned pictureGeneration;
};

static void Render(HDC dc, const ArtRequest &request, KeptCopy *kept)
{
    bool samePicture = kept->copy && kept->pictureGeneration == request.inputs.pictureGeneration;
    if (samePicture && PictureMayDecode(request.known)) {
        Deliver(MakeRendering(dc, request, false, [&](HDC target, const RECT &client) {
            PaintArtFromCopy(target, client, *kept->copy, LookOf(request));
            return kPictureShown;
        }));
        if (RequestWaiting()) return;
    }
    // Another picture's copy is let go before this one is decoded.
    if (!samePicture) kept->copy.reset();
    OwnedStream read;  // outlives the decoded bitmap, which may read it
    std::unique_ptr<DecodedPicture> decoded;
    bool decodes = DecodeRequestPicture(request, &read, &decoded);
    if (Stopping()) return;
    Deliver(HandingOver(ExactRendering(dc, request, decodes ? decoded.get() : nullptr), read));
    if (!decodes || samePicture || Stopping()) return;
    std::unique_ptr<SmallCopy> copy(new (std::nothrow) SmallCopy());
    if (copy && MakeSmallCopy(*decoded, copy.get(), NothingElseToDo)) {
        kept->copy = std::move(copy);
        kept->pictureGeneration = request.inputs.pictureGeneration;
    }
}

static DWORD WINAPI WorkerMain(void *)
{
    MemoryDC dc(nullptr);
    KeptCopy kept = {};
    while (std::unique_ptr<ArtRequest> request = NextRequest())
        if (dc.get()) Render(dc.get(), *request, &kept);
    return 0;
}

static bool StartArtWorker(HWND view)
{
    Work.wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!Work.wake) return false;
    InitializeCriticalSection(&Work.lock);
    Work.view = view;
    Work.stopping = false;
    Work.thread = CreateThread(nullptr, 0, WorkerMain, nullptr, 0, nullptr);
    if (Work.thread) return true;
    DeleteCriticalSection(&Work.lock);
    CloseHandle(Work.wake);
    Work = Worker();
    return false;
}

bool AskArtWorker(HWND view, ArtRequest *request)
{
    if (!Work.thread && !StartArtWorker(view)) return false;
    std::unique_ptr<ArtRequest> queued(new (std::nothrow) ArtRequest());
    if (!queued) return false;
    *queued = std::move(*request);
    std::unique_ptr<ArtRequest> replaced;
    EnterCriticalSection(&Work.lock);
    replaced = std::move(Work.waiting);
    Work.waiting = std::move(queued);
    LeaveCriticalSection(&Work.lock);
    SetEvent(Work.wake);
    return true;
}

std::unique_ptr<ArtRendering> TakeArtRendering()
{
    if (!Work.thread) return nullptr;
    EnterCriticalSection(&Work.lock);
    std::unique_ptr<ArtRendering> rendering = std::move(Work.ready);
    LeaveCriticalSection(&Work.lock);
    return rendering;
}

void StopArtWorker()
{
    if (!Work.thread) return;
    EnterCriticalSection(&Work.lock);
    Work.stopping = true;
    LeaveCriticalSection(&Work.lock);
    SetEvent(Work.wake);
    WaitForSingleObject(Work.thread, INFINITE);
    CloseHandle(Work.thread);
    CloseHandle(Work.wake);
    DeleteCriticalSection(&Work.lock);
    Work = Worker();
}
