// Resizing the player: 20 horizontal steps of the host window, each painted
// through before the next, with the band showing a 1000x1000 cover, against the
// same steps of the same player without the band. The band is loaded and
// unloaded between rounds, so that both take turns; each one's fastest round
// counts, narrowing and widening apart, since Wine's rebar paints the bar once
// per narrowing step and twice per widening one. Beside them, what the rebar
// alone costs with a band in it: the same steps with a band of the host's own
// that holds a plain window, and the plug-in's band against that one.
#include "bench/win32/paint_bench_support.h"

const int kCoverSide = 1000;
const int kPlainBandHeight = 100;  // the plug-in band's own height by default
const UINT kPlainBandStyle = RBBS_BREAK | RBBS_CHILDEDGE | RBBS_GRIPPERALWAYS;
const int kStepsPerRun = 20;
const int kStepPixels = 5;
const int kRounds = 6;  // counted: three each way for each of the three
const int kNarrowest = kBenchHostWidth - kStepsPerRun * kStepPixels;

// Twenty steps narrower or wider, turning at the ends, each painted at once.
static void ResizeSteps(int *width, int *direction)
{
    for (int step = 0; step < kStepsPerRun; ++step) {
        if (*width + *direction * kStepPixels > kBenchHostWidth || *width + *direction * kStepPixels < kNarrowest)
            *direction = -*direction;
        *width += *direction * kStepPixels;
        SetWindowPos(HostMainWindow(), nullptr, 0, 0, *width, kBenchHostHeight, SWP_NOMOVE | SWP_NOZORDER);
        RedrawWindow(HostMainWindow(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

// The fastest of the counted rounds in each direction.
struct FastestRuns {
    double narrowing = 0, widening = 0;
    void Count(double milliseconds, bool narrowed)
    {
        double &fastest = narrowed ? narrowing : widening;
        if (fastest == 0 || milliseconds < fastest) fastest = milliseconds;
    }
};

// A run goes all one way, turning at its first step when it starts at an end.
static void TimeSteps(int *width, int *direction, FastestRuns *fastest, bool counted)
{
    double start = NowMicroseconds();
    ResizeSteps(width, direction);
    double milliseconds = (NowMicroseconds() - start) / 1000;
    if (counted) fastest->Count(milliseconds, *direction < 0);
}

// The band comes back to the track that is playing, as after a new-track event.
static bool LoadBandWithCover()
{
    if (!HostLoadPlugin(PluginPath().c_str())) return false;
    HostSendPluginEvent(kEventNewTrack, 0, nullptr);
    HostPump(kBenchSettleMs);
    return ViewShowsPicture();
}

int main()
{
    if (!StartBenchGdiplus() || !StartHostWithPlugin()) {
        printf("resize_bench: GDI+, the host or the plug-in did not start\n");
        return 1;
    }
    std::wstring folder = TempFolder(L"resize-1000");
    if (!WriteNoisyPicture(folder + L"\\folder.jpg", kCoverSide, kCoverSide, L"image/jpeg") ||
        !ShowFolderPicture(folder)) {
        printf("resize_bench: the cover was not shown\n");
        return 1;
    }
    int width = kBenchHostWidth, direction = -1;
    FastestRuns withBand, withoutBand, plainBand;
    bool loaded = true;
    for (int round = 0; round <= kRounds && loaded; ++round) {
        // The first round warms them up and does not count.
        bool counted = round > 0;
        HostUnloadPlugins(true);
        HostPump(kBenchSettleMs);
        TimeSteps(&width, &direction, &withoutBand, counted);
        UINT plain = InsertHostBand(0, kPlainBandStyle, 0, kPlainBandHeight);
        HostPump(kBenchSettleMs);
        TimeSteps(&width, &direction, &plainBand, counted);
        RemoveHostBand(plain);
        HostPump(kBenchSettleMs);
        loaded = LoadBandWithCover();
        TimeSteps(&width, &direction, &withBand, counted);
    }
    if (!loaded) {
        printf("resize_bench: the band did not come back with its cover\n");
        return 1;
    }
    printf("player resize, %d horizontal steps of %d pixels, each painted through, milliseconds per %d steps\n",
           kStepsPerRun, kStepPixels, kStepsPerRun);
    const struct {
        const char *label;
        double FastestRuns::*direction;
    } directions[] = {{"narrowing", &FastestRuns::narrowing}, {"widening", &FastestRuns::widening}};
    for (const auto &d : directions) {
        char label[80];
        snprintf(label, sizeof label, "baseline: the player without the band, %s", d.label);
        PrintBaseline(label, withoutBand.*d.direction);
        PrintAgainstBaseline("the player with the band and a 1000x1000 cover", withBand.*d.direction,
                             withoutBand.*d.direction);
        PrintAgainstBaseline("  a band of a plain window instead", plainBand.*d.direction, withoutBand.*d.direction);
        printf("    the band against that band of a plain window %39.2fx\n",
               withBand.*d.direction / plainBand.*d.direction);
    }
    fflush(stdout);
    // The host window stays up: hiding a shown top-level window costs seconds under Xvfb.
    ExitProcess(0);
}
