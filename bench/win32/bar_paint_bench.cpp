// One repaint of the plug-in's bar against a bare BitBlt of the same size through
// the same WM_PAINT path (by itself, at a host tick, and at a tick that moves the
// seek bar's thumb), then a long run of repaints that must leave the number of
// live GDI objects as it was.
#include "bench/win32/paint_bench_support.h"
#include "bench/win32/process_counts.h"

const int kPaintRuns = 2000;
const int kLeakRuns = 10000;
const int kScanProbeObjects = 32;
const int kThumbSecondsA = 30, kThumbSecondsB = 90;

static void RepaintByTimer(HWND bar)
{
    SendMessageW(HostMainWindow(), WM_TIMER, kHostTimerId, 0);
    UpdateWindow(bar);
}

// The host seeks between two places, so that each tick moves the seek bar's thumb.
static void RepaintByTimerMovingThumb(HWND bar, int *seconds)
{
    *seconds = *seconds == kThumbSecondsA ? kThumbSecondsB : kThumbSecondsA;
    HostSeekSeconds(*seconds);
    RepaintByTimer(bar);
}

// The timer tick must leave the bar to repaint, or the benchmark measures nothing.
static bool TimerInvalidatesBar(HWND bar)
{
    UpdateWindow(bar);
    SendMessageW(HostMainWindow(), WM_TIMER, kHostTimerId, 0);
    bool invalid = GetUpdateRect(bar, nullptr, FALSE) != 0;
    UpdateWindow(bar);
    return invalid;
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
    int seconds = kThumbSecondsA;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    std::vector<std::function<void()>> contenders = {
        [&] { RepaintWhole(blit); },
        [&] { RepaintWhole(bar); },
        [&] { RepaintByTimer(bar); },
        [&] { RepaintByTimerMovingThumb(bar, &seconds); },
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
    PrintAgainstBaseline("bar: host timer 200 + UpdateWindow", times[2], times[0]);
    PrintAgainstBaseline("bar: host seek + timer 200 + UpdateWindow, thumb moves", times[3], times[0]);
    if (drawParent) PrintAgainstBaseline("  DrawThemeParentBackground into memory, once", times[4], times[0]);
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
    for (int i = 0; i < kLeakRuns; ++i) RepaintByTimer(bar);
    HostPump(kBenchSettleMs);
    DWORD reportedAfter = GetGuiResources(self, GR_GDIOBJECTS);
    int scannedAfter = LiveGdiObjectsByScan();
    bool scanChecked = ScanSeesNewObjects();
    printf("GDI objects over %d bar repaints (host timer + UpdateWindow)\n", kLeakRuns);
    printf("  GetGuiResources(GR_GDIOBJECTS): %lu before, %lu after%s\n", reportedBefore, reportedAfter,
           reportedBefore == 0 ? " (not implemented here)" : "");
    printf("  handle table scan (%s): %d before, %d after: %s\n",
           scanChecked ? "checked on new brushes" : "NOT seeing new brushes", scannedBefore, scannedAfter,
           scannedBefore == scannedAfter ? "unchanged" : "CHANGED");
    return scanChecked && scannedBefore == scannedAfter;
}

int main()
{
    if (!StartHostWithPlugin() || !PlayTrackIn(TempFolder(L"bar-paint"))) {
        printf("bar_paint_bench: the host or the plug-in did not start\n");
        return 1;
    }
    HWND bar = BarWindowOfBand();
    if (!TimerInvalidatesBar(bar)) {
        printf("bar_paint_bench: the host timer does not invalidate the bar\n");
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
