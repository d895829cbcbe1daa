#include "art/art_worker.h"

#include <new>
#include <utility>

#include "common/dib_section.h"
#include "common/module_pin.h"

// One worker's state, held by two owners, the player's thread and the worker's
// own, each of which lets it go once; the last frees it, so that a worker left
// behind by a stop that could wait no longer frees what it holds when its read
// returns. The lock guards waiting, ready and stopping, which both threads touch;
// wake and view are set before the thread starts and never change.
struct Worker {
    CRITICAL_SECTION lock;
    HANDLE wake;
    HWND view;                            // where renderings are posted, until the stop begins
    std::unique_ptr<ArtRequest> waiting;  // the newest request not yet begun
    std::unique_ptr<ArtRendering> ready;  // the newest rendering not yet taken
    bool stopping;
    bool ended, leftBehind;  // the worker's loop is over; the stop waited no longer for it
    LONG owners;
};

// The player's thread alone reads and writes these: the worker running, and its thread.
static Worker *Work;
static HANDLE WorkThread;
// Workers a stop left behind that have not ended yet; each decrements it as it ends.
static LONG LeftRunning;

// How long a stop waits for a rendering begun, at most: a read that does not
// return (a stalled network share) must not hold the player's closing.
const DWORD kStopWaitMs = 2000;

static void LetGoOfWorker(Worker *work)
{
    if (InterlockedDecrement(&work->owners) != 0) return;
    DeleteCriticalSection(&work->lock);
    CloseHandle(work->wake);
    delete work;
}

static bool Stopping(Worker &work)
{
    EnterCriticalSection(&work.lock);
    bool stopping = work.stopping;
    LeaveCriticalSection(&work.lock);
    return stopping;
}

static bool RequestWaiting(Worker &work)
{
    EnterCriticalSection(&work.lock);
    bool waiting = work.waiting != nullptr;
    LeaveCriticalSection(&work.lock);
    return waiting;
}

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
// picture of its folder that decodes, whose bytes are then in read; the folder's
// listing and reading give up once goOn answers false.
static bool DecodeRequestPicture(const ArtRequest &request, const KeepReading &goOn, OwnedStream *read,
                                 std::unique_ptr<DecodedPicture> *decoded)
{
    if (!PictureMayDecode(request.known)) return false;
    auto decodes = [&](IStream *stream) {
        decoded->reset(new (std::nothrow) DecodedPicture());
        return *decoded && DecodeWithGdiplus(stream, decoded->get());
    };
    if (request.stream.get()) return decodes(request.stream.get());
    *read = FindFolderPicture(request.folderSearch, goOn, decodes);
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
    bool decodes = DecodeRequestPicture(request, KeepReadingToTheEnd, &read, &decoded);
    return HandingOver(ExactRendering(dc.get(), request, decodes ? decoded.get() : nullptr), read);
}

// Hands the rendering to the view, in place of one it has not taken yet; nothing
// is posted once the stop has begun, when the view may be gone.
static void Deliver(Worker &work, std::unique_ptr<ArtRendering> rendering)
{
    if (!rendering) return;
    std::unique_ptr<ArtRendering> untaken;
    EnterCriticalSection(&work.lock);
    if (!work.stopping) {
        untaken = std::move(work.ready);
        work.ready = std::move(rendering);
        PostMessageW(work.view, kArtRenderingReady, 0, 0);
    }
    LeaveCriticalSection(&work.lock);
}

// The next request, waiting for one; none once the worker is to stop.
static std::unique_ptr<ArtRequest> NextRequest(Worker &work)
{
    for (;;) {
        EnterCriticalSection(&work.lock);
        bool stopping = work.stopping;
        std::unique_ptr<ArtRequest> request;
        if (!stopping) request = std::move(work.waiting);
        LeaveCriticalSection(&work.lock);
        if (request || stopping) return request;
        WaitForSingleObject(work.wake, INFINITE);
    }
}

// The small copy of the picture last decoded, and which picture it is.
struct KeptCopy {
    std::unique_ptr<SmallCopy> copy;
    unsigned pictureGeneration;
};

static void Render(Worker &work, HDC dc, const ArtRequest &request, KeptCopy *kept)
{
    bool samePicture = kept->copy && kept->pictureGeneration == request.inputs.pictureGeneration;
    if (samePicture && PictureMayDecode(request.known)) {
        Deliver(work, MakeRendering(dc, request, false, [&](HDC target, const RECT &client) {
                    PaintArtFromCopy(target, client, *kept->copy, LookOf(request));
                    return kPictureShown;
                }));
        if (RequestWaiting(work)) return;
    }
    // Another picture's copy is let go before this one is decoded.
    if (!samePicture) kept->copy.reset();
    OwnedStream read;  // outlives the decoded bitmap, which may read it
    std::unique_ptr<DecodedPicture> decoded;
    bool decodes = DecodeRequestPicture(
        request, [&] { return !Stopping(work); }, &read, &decoded);
    if (Stopping(work)) return;
    Deliver(work, HandingOver(ExactRendering(dc, request, decodes ? decoded.get() : nullptr), read));
    if (!decodes || samePicture || Stopping(work)) return;
    // The small copy waits for no request: the next picture matters more than a new size of this one.
    std::unique_ptr<SmallCopy> copy(new (std::nothrow) SmallCopy());
    if (copy && MakeSmallCopy(*decoded, copy.get(), [&] { return !RequestWaiting(work) && !Stopping(work); })) {
        kept->copy = std::move(copy);
        kept->pictureGeneration = request.inputs.pictureGeneration;
    }
}

static DWORD WINAPI WorkerMain(void *state)
{
    Worker *work = static_cast<Worker *>(state);
    {
        MemoryDC dc(nullptr);
        KeptCopy kept = {};
        while (std::unique_ptr<ArtRequest> request = NextRequest(*work))
            if (dc.get()) Render(*work, dc.get(), *request, &kept);
    }
    // Every GDI+ object is gone by now: GDI+ may shut down once no worker left behind runs.
    EnterCriticalSection(&work->lock);
    work->ended = true;
    bool leftBehind = work->leftBehind;
    LeaveCriticalSection(&work->lock);
    if (leftBehind) InterlockedDecrement(&LeftRunning);
    LetGoOfWorker(work);
    return 0;
}

static bool StartArtWorker(HWND view)
{
    auto *work = new (std::nothrow) Worker();
    if (!work) return false;
    work->wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!work->wake) {
        delete work;
        return false;
    }
    InitializeCriticalSection(&work->lock);
    work->view = view;
    work->owners = 2;
    WorkThread = CreateThread(nullptr, 0, WorkerMain, work, 0, nullptr);
    if (!WorkThread) {
        work->owners = 1;
        LetGoOfWorker(work);
        return false;
    }
    Work = work;
    return true;
}

bool AskArtWorker(HWND view, ArtRequest *request)
{
    if (!Work && !StartArtWorker(view)) return false;
    std::unique_ptr<ArtRequest> queued(new (std::nothrow) ArtRequest());
    if (!queued) return false;
    *queued = std::move(*request);
    std::unique_ptr<ArtRequest> replaced;
    EnterCriticalSection(&Work->lock);
    replaced = std::move(Work->waiting);
    Work->waiting = std::move(queued);
    LeaveCriticalSection(&Work->lock);
    SetEvent(Work->wake);
    return true;
}

std::unique_ptr<ArtRendering> TakeArtRendering()
{
    if (!Work) return nullptr;
    EnterCriticalSection(&Work->lock);
    std::unique_ptr<ArtRendering> rendering = std::move(Work->ready);
    LeaveCriticalSection(&Work->lock);
    return rendering;
}

// The worker's code must stay where its read returns to after the host has let the DLL go.
static void LeaveWorkerBehind(Worker *work)
{
    EnterCriticalSection(&work->lock);
    work->leftBehind = !work->ended;
    if (work->leftBehind) InterlockedIncrement(&LeftRunning);
    LeaveCriticalSection(&work->lock);
    if (work->leftBehind) PinThisModule();
}

void StopArtWorker()
{
    if (!Work) return;
    EnterCriticalSection(&Work->lock);
    Work->stopping = true;
    LeaveCriticalSection(&Work->lock);
    SetEvent(Work->wake);
    if (WaitForSingleObject(WorkThread, kStopWaitMs) != WAIT_OBJECT_0) LeaveWorkerBehind(Work);
    CloseHandle(WorkThread);
    WorkThread = nullptr;
    LetGoOfWorker(Work);
    Work = nullptr;
}

bool ArtWorkersLeftRunning()
{
    return InterlockedCompareExchange(&LeftRunning, 0, 0) != 0;
}
