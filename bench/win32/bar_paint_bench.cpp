// One repaint of the plug-in's bar against a bare BitBlt of the same size through
// the same WM_PAINT path, then a long run of repaints that must leave the number
// of live GDI objects as it was.
#include "bench/win32/bench_support.h"
#include "bench/win32/process_counts.h"

const int kPaintRuns = 2000;
const int kLeakRuns = 10000;
const UINT_PTR kHostTimerId = 200;
const wchar_t kBlitClassName[] = L"VarnuBenchBlit";
const int kScanProbeObjects = 32;

static HDC BlitSource;  // the picture the baseline window copies; made and freed by main

static LRESULT OnBlitPaint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    BitBlt(dc, 0, 0, client.right, client.bottom, BlitSource, 0, 0, SRCCOPY);
    EndPaint(window, &paint);
    return 0;
}

static LRESULT CALLBACK BlitWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        return OnBlitPaint(window);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A child of the host window below the rebar, as large as the bar's client area.
static HWND CreateBlitWindow(const RECT &size)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = BlitWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kBlitClassName;
    RegisterClassW(&windowClass);
    RECT host;
    GetClientRect(HostMainWindow(), &host);
    HWND window = CreateWindowExW(0, kBlitClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0,
                                  host.bottom - size.bottom, size.right, size.bottom, HostMainWindow(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return window;
}

static void RepaintByTimer(HWND bar)
{
    SendMessageW(HostMainWindow(), WM_TIMER, kHostTimerId, 0);
    UpdateWindow(bar);
}

static void RepaintByInvalidate(HWND window)
{
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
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
    return uxtheme ? reinterpret_cast<DrawThemeParentBackgroundProc>(
                         GetProcAddress(uxtheme, "DrawThemeParentBackground"))
                   : nullptr;
}

static void MeasurePaints(HWND bar, HWND blit)
{
    RECT client;
    GetClientRect(bar, &client);
    // What the parent's themed background alone costs the bar, drawn into a memory DC.
    DrawThemeParentBackgroundProc drawParent = FindDrawThemeParentBackground();
    HDC memory = CreateCompatibleDC(BlitSource);
    HBITMAP bitmap = CreateCompatibleBitmap(BlitSource, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    std::vector<std::function<void()>> contenders = {
        [&] { RepaintByInvalidate(blit); },
        [&] { RepaintByInvalidate(bar); },
        [&] { RepaintByTimer(bar); },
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
    if (drawParent) PrintAgainstBaseline("  of it: DrawThemeParentBackground into memory", times[3], times[0]);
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
    HDC screen = GetDC(nullptr);
    BlitSource = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(BlitSource, picture);
    PatBlt(BlitSource, 0, 0, client.right, client.bottom, WHITENESS);
    HWND blit = CreateBlitWindow(client);
    HostPump(kBenchSettleMs);

    MeasurePaints(bar, blit);
    bool steady = MeasureGdiObjects(bar);

    SelectObject(BlitSource, previous);
    DeleteObject(picture);
    DeleteDC(BlitSource);
    fflush(stdout);
    // The host window stays up: hiding a shown top-level window costs seconds under Xvfb.
    ExitProcess(steady ? 0 : 1);
}
