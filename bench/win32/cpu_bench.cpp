// What the band costs the user's machine: the CPU time of the stand-in player
// playing for 60 s with its 200 ms timer running, with the band (and a
// 500x500 cover) and without it, for a short track, whose seek-bar thumb moves
// at every tick, and a long one, whose thumb moves every few seconds. Beside
// them the floor of a bar repainted at every tick: the player with a window of
// the bar's size that only copies a ready bitmap, repainted at the same rate.
#include "bench/win32/paint_bench_support.h"

const DWORD kPlayMs = 60 * 1000;
const UINT kHostTimerMs = 200;
const int kCoverSide = 500;

struct TrackCase {
    const char *label;
    int lengthSeconds;
};

const TrackCase kTrackCases[] = {
    {"short track (60 s)", 60},
    {"long track (60 min)", 60 * 60},
};

static bool StartHostWithTimer()
{
    HostOptions options;
    options.width = kBenchHostWidth;
    options.height = kBenchHostHeight;
    options.timerPeriodMs = kHostTimerMs;
    if (!HostCreate(GetModuleHandleW(nullptr), options)) return false;
    HostPump(kBenchSettleMs);
    return true;
}

// The track file stays open while its track plays, so it is written once.
static bool WriteTrack(const std::wstring &path)
{
    const char kTrackBytes[] = "no picture inside";
    return WriteFileBytes(path, kTrackBytes, sizeof kTrackBytes - 1);
}

static bool PlayFromStart(const std::wstring &path, int lengthSeconds)
{
    HostTrack track;
    track.path = path;
    track.title = L"Benchmark track";
    track.artist = L"The Artist";
    track.album = L"The Album";
    track.lengthSeconds = lengthSeconds;
    HostSetPlaylist({track});
    return HostPlay(0);
}

// CPU milliseconds per second of playing.
static double CpuWhilePlaying(const std::wstring &track, int lengthSeconds)
{
    if (!PlayFromStart(track, lengthSeconds)) return -1;
    HostPump(kBenchSettleMs);
    double start = ProcessCpuMilliseconds();
    HostPump(kPlayMs);
    return (ProcessCpuMilliseconds() - start) / (kPlayMs / 1000);
}

int main()
{
    if (!StartBenchGdiplus() || !StartHostWithTimer()) {
        printf("cpu_bench: GDI+ or the host did not start\n");
        return 1;
    }
    std::wstring folder = TempFolder(L"cpu-500");
    std::wstring track = folder + L"\\01 track.mp3";
    if (!WriteNoisyPicture(folder + L"\\folder.jpg", kCoverSide, kCoverSide, L"image/jpeg") || !WriteTrack(track)) {
        printf("cpu_bench: the cover or the track was not written\n");
        return 1;
    }
    std::wstring plugin = PluginPath();
    printf("player CPU while playing %lu s with the timer every %u ms, percent of one core\n", kPlayMs / 1000,
           kHostTimerMs);
    const char kRow[] = "  %-52s %10.3f   %5.2fx %s\n";
    bool measured = true;
    for (const TrackCase &c : kTrackCases) {
        double without = CpuWhilePlaying(track, c.lengthSeconds);
        bool loaded = HostLoadPlugin(plugin.c_str());
        double with = loaded ? CpuWhilePlaying(track, c.lengthSeconds) : -1;
        RECT bar = {};
        GetClientRect(BarWindowOfBand(), &bar);
        HostUnloadPlugins(true);
        HostPump(kBenchSettleMs);
        HWND blit = CreateBlitWindow(bar.right, bar.bottom);
        SetTimer(blit, 1, kHostTimerMs, nullptr);
        double floor = CpuWhilePlaying(track, c.lengthSeconds);
        DestroyWindow(blit);
        if (without < 0 || with < 0) {
            measured = false;
            continue;
        }
        char label[80];
        snprintf(label, sizeof label, "baseline: the player alone, %s", c.label);
        printf("  %-52s %10.3f\n", label, without / 10);
        snprintf(label, sizeof label, "the player with the band, %s", c.label);
        printf(kRow, label, with / 10, with / without, "baseline");
        printf(kRow, "  of it the band", (with - without) / 10, (with - without) / without, "the player's own");
        printf(kRow, "  a BitBlt window of the bar's size instead", (floor - without) / 10, (floor - without) / without,
               "the player's own");
        fflush(stdout);
    }
    if (!measured) printf("cpu_bench: the band did not load or a track did not play\n");
    fflush(stdout);
    // The host window stays up: hiding a shown top-level window costs seconds under Xvfb.
    ExitProcess(measured ? 0 : 1);
}
