// A long listening session in the stand-in host: track changes over every kind
// of album art with host timer ticks between them, and what the process holds
// before and after. The tracks come from the media fixtures in the folder that
// VARNU_FIXTURES names. Options, to find whose any growth is:
//   --changes=N --ticks=N         track changes, and host ticks spread between them
//   --kinds=id3v2,flac,...        the kinds played in turn (default: every kind)
//   --sources=embedded,archive,folder|none   the plug-in's picture sources
//   --without-plugin              the host's own work alone
//   --blocks                      the process heap's growth by block size
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "bench/win32/bench_support.h"
#include "bench/win32/soak_tracks.h"
#include "tests/support/fixtures.h"
#include "tests/support/process_counts.h"
#include "tests/support/pump.h"
#include "tests/support/settings_file.h"

namespace {

const UINT_PTR kHostTimerId = 200;
const DWORD kTickMilliseconds = 250;  // the host's own timer period
const int kGrownSizesShown = 12;
const long kWarmUpTicksPerKind = 100;

struct SoakOptions {
    long changes = 10000;
    long ticks = 100000;
    std::vector<std::string> kinds = SoakKindNames();
    std::string sources = "embedded,archive,folder";
    bool plugin = true;
    bool blocks = false;
};

std::vector<std::string> SplitList(const std::string &text)
{
    std::vector<std::string> items;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ','))
        if (!item.empty()) items.push_back(item);
    return items;
}

bool ParseOptions(int argc, char **argv, SoakOptions *options)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value = arg.substr(arg.find('=') + 1);
        if (arg.rfind("--changes=", 0) == 0)
            options->changes = atol(value.c_str());
        else if (arg.rfind("--ticks=", 0) == 0)
            options->ticks = atol(value.c_str());
        else if (arg.rfind("--kinds=", 0) == 0)
            options->kinds = SplitList(value);
        else if (arg.rfind("--sources=", 0) == 0)
            options->sources = value;
        else if (arg == "--without-plugin")
            options->plugin = false;
        else if (arg == "--blocks")
            options->blocks = true;
        else {
            printf("soak: unknown option %s\n", arg.c_str());
            return false;
        }
    }
    return options->changes > 0 && options->ticks >= 0 && !options->kinds.empty();
}

// The three source switches; every other setting keeps its default.
void WriteSourceSettings(const std::string &sources)
{
    std::vector<std::string> on = SplitList(sources);
    auto flag = [&](const char *source) { return std::find(on.begin(), on.end(), source) != on.end() ? "1" : "0"; };
    WriteSettings(std::string("[setting]\r\nalbumartapic=") + flag("embedded") +
                  "\r\nalbumartarchive=" + flag("archive") + "\r\nalbumartfile=" + flag("folder") + "\r\n");
}

bool StartHost(const SoakOptions &options)
{
    if (!StartTestHost(kBenchHostWidth, kBenchHostHeight)) return false;
    if (!options.plugin) return true;
    WriteSourceSettings(options.sources);
    bool loaded = LoadPlugin();
    HostPump(kBenchSettleMs);
    return loaded;
}

typedef void(WINAPI *UseManualClockProc)(BOOL);
typedef void(WINAPI *AdvanceClockProc)(DWORD);
AdvanceClockProc AdvanceClock;  // the bass.dll stand-in's own, bound by main

bool TakeManualClock()
{
    auto useManual = reinterpret_cast<UseManualClockProc>(StandInEntry("StandIn_UseManualClock"));
    AdvanceClock = reinterpret_cast<AdvanceClockProc>(StandInEntry("StandIn_AdvanceClock"));
    if (!useManual || !AdvanceClock) return false;
    useManual(TRUE);
    return true;
}

typedef int(WINAPI *CallLogProc)(char *buffer, int capacity);

// The length of the text of the bass.dll stand-in's call log, which keeps the lines
// of its last 512 calls in the C runtime's heap.
long long CallLogLength()
{
    auto callLog = reinterpret_cast<CallLogProc>(StandInEntry("StandIn_CallLog"));
    return callLog ? callLog(nullptr, 0) : 0;
}

// One tick of the host's timer as its message loop would run it: the playback
// clock moves on, timer 200 reaches the host window (and the plug-in's hook on
// it), and the paints it leaves behind are done.
void Tick()
{
    AdvanceClock(kTickMilliseconds);
    SendMessageW(HostMainWindow(), WM_TIMER, kHostTimerId, 0);
    HostPump(0);
}

// Change c of changes plays the next kind in turn and is followed by its share of the
// ticks. A net-radio track also takes a new title, as a station announces its next song.
void Soak(long changes, long ticks, const std::vector<SoakKind> &tracks)
{
    for (long c = 0; c < changes; ++c) {
        const SoakKind &kind = tracks[size_t(c % long(tracks.size()))];
        HostPlay(int(c % long(tracks.size())));
        if (wcsstr(kind.track.path.c_str(), L"://")) HostChangeNetTitle(L"Next song " + std::to_wstring(c), L"DJ");
        HostPump(0);
        long share = long((long long)(c + 1) * ticks / changes - (long long)c * ticks / changes);
        for (long t = 0; t < share; ++t) Tick();
    }
}

const int kProbeObjects = 8;
const SIZE_T kProbeBlockBytes = 1000;

// The counters must see objects come and go, or their figures mean nothing: a few
// brushes, events, heap blocks and one window are made, counted and released.
bool CountersSeeNewObjects(ProcessCounts *scratch)
{
    TakeProcessCounts(scratch);
    int gdi = scratch->gdiScanned, windows = scratch->windows, handles = scratch->handlesProbed;
    SIZE_T heap = scratch->processHeapInUse;
    HBRUSH brushes[kProbeObjects];
    HANDLE events[kProbeObjects];
    void *blocks[kProbeObjects];
    for (int i = 0; i < kProbeObjects; ++i) {
        brushes[i] = CreateSolidBrush(RGB(1, 2, 3));
        events[i] = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        blocks[i] = HeapAlloc(GetProcessHeap(), 0, kProbeBlockBytes);
    }
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 1, 1, HostMainWindow(), nullptr, nullptr, nullptr);
    TakeProcessCounts(scratch);
    bool seen = scratch->gdiScanned - gdi == kProbeObjects && scratch->windows - windows == 1 &&
                scratch->handlesProbed - handles == kProbeObjects &&
                scratch->processHeapInUse - heap == kProbeObjects * kProbeBlockBytes;
    DestroyWindow(window);
    for (int i = 0; i < kProbeObjects; ++i) {
        DeleteObject(brushes[i]);
        CloseHandle(events[i]);
        HeapFree(GetProcessHeap(), 0, blocks[i]);
    }
    return seen;
}

// A count at the start, before the soak (after the first round) and after it; the change is the soak's.
void PrintRow(const char *what, long long start, long long before, long long after)
{
    printf("  %-44s %12lld %12lld %12lld %+10lld\n", what, start, before, after, after - before);
}

void PrintCounts(const ProcessCounts &start, const ProcessCounts &before, const ProcessCounts &after)
{
    printf("  %-44s %12s %12s %12s %10s\n", "", "at start", "before", "after", "change");
    PrintRow("GDI objects, GetGuiResources", start.gdiReported, before.gdiReported, after.gdiReported);
    PrintRow("GDI objects, handle table scan", start.gdiScanned, before.gdiScanned, after.gdiScanned);
    PrintRow("windows of the process", start.windows, before.windows, after.windows);
    PrintRow("handles, GetProcessHandleCount", start.handlesReported, before.handlesReported, after.handlesReported);
    PrintRow("handles, probed", start.handlesProbed, before.handlesProbed, after.handlesProbed);
    PrintRow("process heap, bytes in use (HeapWalk)", start.processHeapInUse, before.processHeapInUse,
             after.processHeapInUse);
    PrintRow("process heap, busy blocks", start.processHeapBlocks.size(), before.processHeapBlocks.size(),
             after.processHeapBlocks.size());
    PrintRow("other heaps, bytes in use (HeapWalk)", OtherHeapsInUse(start), OtherHeapsInUse(before),
             OtherHeapsInUse(after));
    PrintRow("committed private memory (VirtualQuery)", start.committedPrivate, before.committedPrivate,
             after.committedPrivate);
    PrintRow("committed, GetProcessMemoryInfo PrivateUsage", start.privateReported, before.privateReported,
             after.privateReported);
}

// Each heap whose bytes in use changed, the C runtime's (malloc, new) named.
void PrintChangedHeaps(const ProcessCounts &before, const ProcessCounts &after)
{
    HANDLE runtime = reinterpret_cast<HANDLE>(_get_heap_handle());
    for (DWORD i = 0; i < after.heapCount; ++i) {
        SIZE_T was = 0;
        for (DWORD j = 0; j < before.heapCount; ++j)
            if (before.heaps[j].heap == after.heaps[i].heap) was = before.heaps[j].bytes;
        if (was == after.heaps[i].bytes) continue;
        HANDLE heap = after.heaps[i].heap;
        char what[64];
        snprintf(what, sizeof what, "heap %p%s", heap,
                 heap == GetProcessHeap() ? " (process heap)"
                 : heap == runtime        ? " (C runtime heap)"
                                          : "");
        printf("  %-44s %12lld %12lld %+10lld\n", what, (long long)was, (long long)after.heaps[i].bytes,
               (long long)after.heaps[i].bytes - (long long)was);
    }
}

// The block sizes whose bytes in use grew the most.
void PrintGrownBlocks(const std::vector<SIZE_T> &before, const std::vector<SIZE_T> &after)
{
    std::map<SIZE_T, long> change;
    for (SIZE_T size : after) ++change[size];
    for (SIZE_T size : before) --change[size];
    std::vector<std::pair<long long, SIZE_T>> grown;
    for (const auto &size : change)
        if (size.second > 0) grown.push_back({(long long)size.second * (long long)size.first, size.first});
    std::sort(grown.rbegin(), grown.rend());
    printf("  process heap growth by block size (bytes: blocks x size)\n");
    for (size_t i = 0; i < grown.size() && i < size_t(kGrownSizesShown); ++i)
        printf("    %10lld: %6lld x %lu\n", grown[i].first, grown[i].first / (long long)grown[i].second,
               (unsigned long)grown[i].second);
}

}  // namespace

int main(int argc, char **argv)
{
    SoakOptions options;
    if (!ParseOptions(argc, argv, &options)) {
        printf("soak: the counts must be positive and at least one kind named\n");
        return 2;
    }
    if (FixtureFolder().empty()) {
        printf("soak: VARNU_FIXTURES names no fixtures folder\n");
        return 2;
    }
    std::vector<SoakKind> tracks;
    if (!MakeSoakTracks(FixtureFolder(), options.kinds, &tracks)) return 1;
    if (!StartHost(options) || !TakeManualClock()) {
        printf("soak: the host, the plug-in or the stand-in's clock did not start\n");
        return 1;
    }
    std::vector<HostTrack> playlist;
    for (const SoakKind &kind : tracks) playlist.push_back(kind.track);
    HostSetPlaylist(playlist);

    // One round of every kind first: what the first picture of a kind sets up for good
    // (decoders, caches, the bass.dll stand-in's call log of its last 512 calls) is
    // counted apart from the soak's own growth.
    ProcessCounts start, before, after;
    PrepareProcessCounts(&start);
    PrepareProcessCounts(&before);
    PrepareProcessCounts(&after);
    bool checked = CountersSeeNewObjects(&after);
    TakeProcessCounts(&start);
    long long callLogAtStart = CallLogLength();
    Soak(long(tracks.size()), long(tracks.size()) * kWarmUpTicksPerKind, tracks);
    // A rendering still on its way to the art view would count as something left behind.
    PumpUntilIdle();
    TakeProcessCounts(&before);
    long long callLogBefore = CallLogLength();
    double began = NowMicroseconds();
    Soak(options.changes, options.ticks, tracks);
    double seconds = (NowMicroseconds() - began) / 1e6;
    PumpUntilIdle();
    TakeProcessCounts(&after);
    long long callLogAfter = CallLogLength();

    printf("soak: %ld track changes over", options.changes);
    for (const SoakKind &kind : tracks) printf(" %s", kind.name);
    printf(", %ld host ticks, %s, in %.0f s\n", options.ticks,
           options.plugin ? ("plug-in sources: " + options.sources).c_str() : "without the plug-in", seconds);
    printf("  counters %s\n", checked ? "checked on new brushes, events, heap blocks and a window"
                                      : "NOT SEEING new brushes, events, heap blocks or a window");
    PrintCounts(start, before, after);
    PrintRow("bass.dll stand-in's call log, characters", callLogAtStart, callLogBefore, callLogAfter);
    long long heapGrowth = (long long)after.processHeapInUse - (long long)before.processHeapInUse;
    printf("  process heap growth per track change: %.2f bytes\n", double(heapGrowth) / options.changes);
    if (options.blocks) {
        PrintChangedHeaps(before, after);
        PrintGrownBlocks(before.processHeapBlocks, after.processHeapBlocks);
    }
    RemoveSettings();
    fflush(stdout);
    // The host window stays up: hiding a shown top-level window costs seconds under Xvfb.
    ExitProcess(0);
}
