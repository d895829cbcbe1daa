// The album art of a folder picture: the resolver that a new track starts,
// against one plain read of the same file; a repaint of the view with its cover
// unchanged, against a window of the view's size that only copies a ready
// bitmap; and a track change to a large cover, against GDI+ decoding and
// drawing that cover alone.
#include <vector>

#include "bench/win32/paint_bench_support.h"

struct ResolveCase {
    const wchar_t *folder;
    const char *label;
    DWORD fileBytes;
    int runs;
};

const ResolveCase kResolveCases[] = {
    {L"resolve-100k", "100 KB", 100 * 1024, 1000},
    {L"resolve-5m", "5 MB", 5 * 1024 * 1024, 100},
};

struct CoverCase {
    const wchar_t *folder;
    int side;
    int runs;
};

const CoverCase kRepaintCases[] = {
    {L"paint-500", 500, 100},
    {L"paint-3000", 3000, 20},
};
const CoverCase kTrackChangeCase = {L"change-3000", 3000, 5};

static bool MeasureResolve(const ResolveCase &c)
{
    std::wstring folder = TempFolder(c.folder);
    std::wstring picture = folder + L"\\folder.jpg";
    if (!WritePaddedJpeg(picture, c.fileBytes) || !ShowFolderPicture(folder)) return false;
    std::vector<double> times = MicrosecondsPerRun(c.runs, {
                                                               [&] { ReadFileBytes(picture); },
                                                               [] { HostSendPluginEvent(kEventNewTrack, 0, nullptr); },
                                                           });
    HostPump(kBenchSettleMs);
    char label[80];
    snprintf(label, sizeof label, "baseline: CreateFileW + ReadFile, %s", c.label);
    PrintBaseline(label, times[0]);
    snprintf(label, sizeof label, "resolver (event 2), %s", c.label);
    PrintAgainstBaseline(label, times[1], times[0]);
    return true;
}

// Plays a track beside a fresh cover of the case's size; its folder, or empty when it is not shown.
static std::wstring ShowCover(const CoverCase &c)
{
    std::wstring folder = TempFolder(c.folder);
    bool shown =
        WriteNoisyPicture(folder + L"\\folder.jpg", c.side, c.side, L"image/jpeg") && ShowFolderPicture(folder);
    return shown ? folder : std::wstring();
}

static bool MeasureRepaint(const CoverCase &c, HWND blit)
{
    if (ShowCover(c).empty()) return false;
    HWND view = ArtViewWindow();
    std::vector<double> times = MicrosecondsPerRun(c.runs, {
                                                               [&] { RepaintWhole(blit); },
                                                               [&] { RepaintWhole(view); },
                                                           });
    char label[80];
    PrintBaseline("baseline: BitBlt window of the view's size", times[0]);
    snprintf(label, sizeof label, "view repaint, unchanged %dx%d cover", c.side, c.side);
    PrintAgainstBaseline(label, times[1], times[0]);
    return true;
}

static void ChangeTrack(HWND view)
{
    HostSendPluginEvent(kEventNewTrack, 0, nullptr);
    UpdateWindow(view);
}

static bool MeasureTrackChange(const CoverCase &c)
{
    std::wstring folder = ShowCover(c);
    if (folder.empty()) return false;
    std::vector<uint8_t> bytes = ReadFileBytes(folder + L"\\folder.jpg");
    IStream *stream = StreamOfBytes(bytes);
    if (!stream) return false;
    HWND view = ArtViewWindow();
    RECT client;
    GetClientRect(view, &client);
    HDC target = ReadyPicture(client.right, client.bottom);
    std::vector<double> times = MicrosecondsPerRun(c.runs, {
                                                               [&] { DecodeAndDraw(stream, target, client); },
                                                               [&] { ChangeTrack(view); },
                                                           });
    stream->Release();
    char label[80];
    snprintf(label, sizeof label, "baseline: GDI+ decode + draw, %dx%d, %u KB", c.side, c.side,
             unsigned(bytes.size() / 1024));
    PrintBaseline(label, times[0] / 1000);
    snprintf(label, sizeof label, "track change (event 2 + its paint), %dx%d", c.side, c.side);
    PrintAgainstBaseline(label, times[1] / 1000, times[0] / 1000);
    return true;
}

int main()
{
    if (!StartBenchGdiplus() || !StartHostWithPlugin()) {
        printf("album_art_bench: GDI+, the host or the plug-in did not start\n");
        return 1;
    }
    bool shown = true;
    printf("album art resolver on a new track, folder.jpg read whole, microseconds per run\n");
    for (const ResolveCase &c : kResolveCases) shown = MeasureResolve(c) && shown;
    RECT view;
    GetClientRect(ArtViewWindow(), &view);
    HWND blit = CreateBlitWindow(view.right, view.bottom);
    printf("album art repaint (InvalidateRect + UpdateWindow of the %dx%d view), microseconds per paint\n",
           int(view.right), int(view.bottom));
    for (const CoverCase &c : kRepaintCases) shown = MeasureRepaint(c, blit) && shown;
    printf("track change to a large cover, milliseconds per change\n");
    shown = MeasureTrackChange(kTrackChangeCase) && shown;
    if (!shown) printf("album_art_bench: a folder picture was not written or not shown\n");
    fflush(stdout);
    // The host window stays up: hiding a shown top-level window costs seconds under Xvfb.
    ExitProcess(shown ? 0 : 1);
}
