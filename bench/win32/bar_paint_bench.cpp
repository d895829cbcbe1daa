// One repaint of the plug-in's bar against a window of the same size that only
// BitBlts a ready bitmap in WM_PAINT: the bar through WM_PAINT, and at host
// ticks (one with nothing new, one at a new second, one that also moves the seek
// bar's thumb), the thumb's move alone and comctl32's own paint of the seek bar,
// then a long run of repaints that must leave the number of live GDI objects as it was.
#include "bench/win32/paint_bench_support.h"
#include "tests/support/process_counts.h"

const int kPaintRuns = 2000;
const int kLeakRuns = 10000;
const int kScanProbeObjects = 32;
const int kTrackSeconds = 60 * 60;
// Two seconds a position-scale step apart on the hour's track, and two a thumb's move apart.
const int kSecondsA = 30, kSecondsB = 31, kThumbSecondsB = 90;
// The seek bar's thumb at kSecondsA and at kThumbSecondsB.
const LRESULT kThumbPlaceA = kSecondsA * 1000 / kTrackSeconds, kThumbPlaceB = kThumbSecondsB * 1000 / kTrackSeconds;

static void RepaintByTimer(HWND bar)
{
    SendMessageW(HostMainWindow(), WM_TIMER, kHostTimerId, 0);
    UpdateWindow(bar);
}

// The paused host seeks between two places, so that each tick has a new time to show.
static void RepaintByTimerAfterSeek(HWND bar, int *seconds, int otherSeconds)
{
    *seconds = *seconds == kSecondsA ? otherSeconds : kSecondsA;
    HostSeekSeconds(*seconds);
    RepaintByTimer(bar);
}

const COLORREF kScreenMark = RGB(1, 2, 3);

// A pixel of the first text row's blank end, set on the screen alone: the bar's
// repaint puts its frame over it, and a tick that leaves the bar alone keeps it.
static POINT ScreenMarkPlace(HWND bar)
{
    RECT client;
    GetClientRect(bar, &client);
    return {client.right - 1, 0};
}

static bool RepaintedBy(HWND bar, void (*act)(HWND))
{
    POINT mark = ScreenMarkPlace(bar);
    HDC dc = GetDC(bar);
    SetPixel(dc, mark.x, mark.y, kScreenMark);
    act(bar);
    UpdateWindow(bar);
    bool covered = GetPixel(dc, mark.x, mark.y) != kScreenMark;
    ReleaseDC(bar, dc);
    return covered;
}

// A tick at a new second must repaint the bar and one with nothing new must not, or the figures mean nothing.
static bool TicksRepaintAsMeasured(HWND bar)
{
    HostSeekSeconds(kSecondsA);
    RepaintByTimer(bar);
    bool unchanged = RepaintedBy(bar, RepaintByTimer);
    bool newSecond = RepaintedBy(bar, [](HWND b) {
        HostSeekSeconds(kSecondsB);
        RepaintByTimer(b);
    });
    HostSeekSeconds(kSecondsA);
    RepaintByTimer(bar);
    return !unchanged && newSecond;
}

typedef HRESULT(WINAPI *DrawThemeParentBackgroundProc)(HWND, HDC, const RECT *);

// Null without uxtheme, where the bar fills its background itself.
static DrawThemeParentBackgroundProc FindDrawThemeParentBackground()
{
    HMODULE uxtheme = GetModuleHandleW(L"uxtheme.dll");
    return uxtheme
               ? reinterpret_cast<DrawThemeParentBackgroundProc>(GetProcAddress(uxtheme, "DrawThemeParentBackground"))
               : nullptr;
}

static void MeasurePaints(HWND bar, HWND blit)
{
    RECT client;
    GetClientRect(bar, &client);
    // What the parent's themed background alone costs the bar, drawn into a memory DC.
    DrawThemeParentBackgroundProc drawParent = FindDrawThemeParentBackground();
    int seconds = kSecondsA;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    HWND seekBar = BarTrackbar(0);
    LRESULT thumb = kThumbPlaceA;
    std::vector<std::function<void()>> contenders = {
        [&] { RepaintWhole(blit); },
        [&] { RepaintWhole(bar); },
        [&] { RepaintByTimer(bar); },
        [&] { RepaintByTimerAfterSeek(bar, &seconds, kSecondsB); },
        [&] { RepaintByTimerAfterSeek(bar, &seconds, kThumbSecondsB); },
        [&] { HostSeekSeconds(seconds = seconds == kSecondsA ? kSecondsB : kSecondsA); },
        [&] { SendMessageW(seekBar, TBM_SETPOS, TRUE, thumb = thumb == kThumbPlaceA ? kThumbPlaceB : kThumbPlaceA); },
        [&] { SendMessageW(seekBar, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT); },
    };
    if (drawParent) contenders.push_back([&] { drawParent(bar, memory, &client); });
    std::vector<double> times = MicrosecondsPerRun(kPaintRuns, contenders);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    HostPump(kBenchSettleMs);
    printf("bar repaint, %dx%d, %d paints each, microseconds per paint\n", int(client.right), int(client.bottom),
           kPaintRuns);
    PrintBaseline("baseline: BitBlt in WM_PAINT (InvalidateRect+Update)", times[0]);
    PrintAgainstBaseline("bar: InvalidateRect + UpdateWindow", times[1], times[0]);
    PrintAgainstBaseline("bar: host timer 200, nothing new to show", times[2], times[0]);
    PrintAgainstBaseline("bar: host seek + timer 200, a new second", times[3], times[0]);
    PrintAgainstBaseline("bar: host seek + timer 200, the thumb moves too", times[4], times[0]);
    PrintAgainstBaseline("  of them the host's seek alone", times[5], times[0]);
    PrintAgainstBaseline("  the seek bar's thumb moved alone (TBM_SETPOS)", times[6], times[0]);
    PrintAgainstBaseline("  comctl32 painting the seek bar whole into memory", times[7], times[0]);
    if (drawParent) PrintAgainstBaseline("  DrawThemeParentBackground into memory, once", times[8], times[0]);
}

// The scan must see objects come and go, or its counts mean nothing.
static bool ScanSeesNewObjects()
{
    int before = LiveGdiObjectsByScan();
    HBRUSH brushes[kScanProbeObjects];
    for (HBRUSH &brush : brushes) brush = CreateSolidBrush(RGB(1, 2, 3));
    int during = LiveGdiObjectsByScan();
    for (HBRUSH brush : brushes) DeleteObject(brush);
    return during - before == kScanProbeObjects && LiveGdiObjectsByScan() == before;
}

// False when the count moved or the scan cannot be trusted.
static bool MeasureGdiObjects(HWND bar)
{
    HANDLE self = GetCurrentProcess();
    DWORD reportedBefore = GetGuiResources(self, GR_GDIOBJECTS);
    int scannedBefore = LiveGdiObjectsByScan();
    int seconds = kSecondsA;
    for (int i = 0; i < kLeakRuns; ++i) RepaintByTimerAfterSeek(bar, &seconds, kSecondsB);
    HostPump(kBenchSettleMs);
    DWORD reportedAfter = GetGuiResources(self, GR_GDIOBJECTS);
    int scannedAfter = LiveGdiObjectsByScan();
    bool scanChecked = ScanSeesNewObjects();
    printf("GDI objects over %d bar repaints (host seek + timer 200 + UpdateWindow)\n", kLeakRuns);
    printf("  GetGuiResources(GR_GDIOBJECTS): %lu before, %lu after%s\n", reportedBefore, reportedAfter,
           reportedBefore == 0 ? " (not implemented here)" : "");
    printf("  handle table scan (%s): %d before, %d after: %s\n",
           scanChecked ? "checked on new brushes" : "NOT seeing new brushes", scannedBefore, scannedAfter,
           scannedBefore == scannedAfter ? "unchanged" : "CHANGED");
    return scanChecked && scannedBefore == scannedAfter;
}

int main()
{
    if (!StartHostWithPlugin() ||
        !PlayTracks({TrackAt(WriteTrackFile(TempFolder(L"bar-paint") + L"\\01 track.mp3"), kTrackSeconds)})) {
        printf("bar_paint_bench: the host or the plug-in did not start\n");
        return 1;
    }
    HostPause();
    HostPump(kBenchSettleMs);
    HWND bar = BarWindowOfBand();
    if (!TicksRepaintAsMeasured(bar)) {
        printf("bar_paint_bench: the host timer does not repaint the bar as measured\n");
        return 1;
    }
    RECT client;
    GetClientRect(bar, &client);
    HWND blit = CreateBlitWindow(client.right, client.bottom);

    MeasurePaints(bar, blit);
    bool steady = MeasureGdiObjects(bar);
    fflush(stdout);
    // The host window stays up: hiding a shown top-level window costs seconds under Xvfb.
    ExitProcess(steady ? 0 : 1);
}
