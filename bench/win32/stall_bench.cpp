// How long the player does not answer. A probe thread asks the player's main
// window for a reply every millisecond (reply_probe.h): the longest wait in a
// span is its longest stall, the sum of the waits of 1.5 ms and more its blocked
// time. Side by side in each round: the player with the band, the same player
// without it, and GDI+ decoding and drawing each cover alone on the player's
// thread. Measured: a track change to covers of 500² to 6000² (folder.jpg, kept
// where large_cover_bench keeps them) and to a 3000² PNG, with the time until
// each shows; one band-height step with a 3000² cover; ten quick skips over
// 3000² covers, and over tracks without a picture; the band's own work at the
// new-track event; and the peak memory with the 6000² cover, each side in a
// process of its own. Each round's figures are given as their least and their
// median over the rounds; a round whose stalls the probe missed (a baseline of
// 0, or every track change under 0.5 ms) is said and run again:
//   stall_bench                           everything, the peak memory through the two below
//   stall_bench peak-band                 the peak of the player with the band showing the 6000² cover
//   stall_bench peak-alone WIDTH HEIGHT   the peak of the player without the band, decoding and
//                                         drawing that cover alone into WIDTH x HEIGHT
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "art/art_paint.h"
#include "art/art_source.h"
#include "art/picture_file.h"
#include "bench/win32/paint_bench_support.h"
#include "bench/win32/reply_probe.h"
#include "host/host_menu.h"
#include "tests/support/settings_file.h"

const int kRounds = 3;  // counted, after one that warms up
// A round the probe missed is run again, up to this many rounds after the warm-up.
const int kMostRounds = 3 * kRounds;
// With the band some track change of a round holds the player longer: a probe
// that saw every one shorter missed them.
const double kLeastTrackChangeStallMicroseconds = 500;
const DWORD kSettleTimeoutMs = 30000;
const double kNone = 1e300;

struct Cover {
    const wchar_t *name;  // its folder's, under large-covers
    int side;
    const wchar_t *file;
    const wchar_t *mime;
    const char *label;
};

const Cover kCovers[] = {
    {L"500", 500, L"folder.jpg", L"image/jpeg", "500x500 folder.jpg"},
    {L"1500", 1500, L"folder.jpg", L"image/jpeg", "1500x1500 folder.jpg"},
    {L"3000", 3000, L"folder.jpg", L"image/jpeg", "3000x3000 folder.jpg"},
    {L"6000", 6000, L"folder.jpg", L"image/jpeg", "6000x6000 folder.jpg"},
    {L"3000-png", 3000, L"folder.png", L"image/png", "3000x3000 folder.png"},
};
const int kCoverCount = sizeof kCovers / sizeof kCovers[0];
const int kCover3000 = 2;  // the 3000² JPEG: the band-height step and the skips
const int kCover6000 = 3;  // the 6000² JPEG: the decode the stalls are set against, and the peak memory

const int kSkips = 10;
const DWORD kSkipIntervalMs = 100;  // a user pressing "next" quickly, ten times a second
const int kEventRuns = 1000;
const DWORD kEventPictureBytes = 100 * 1024;

// The wheel's point on the bar, over the text rows, in its client coordinates.
const POINT kTextRowsPoint = {200, 10};
const UINT kStepPixels = 10;

// The playlists, each short enough for the player's list to show it whole (a
// list that scrolls costs the stand-in player 10 to 20 ms a change under Wine):
// the covers' tracks with one without a picture after them; and two runs of
// skips, from a track without a picture over kSkips tracks in folders of their
// own, with a copy of the 3000² cover in each or without pictures.
struct Playlists {
    std::vector<HostTrack> covers, skipsOverCovers, skipsOverNoPictures;
};
const int kNoPictureTrack = kCoverCount;  // in the covers' playlist

// The peak with the 6000² cover may grow by a kept copy of the picture of at
// most 512² pixels over that of the band that decodes at its paint on the
// player's thread, as it was measured on this machine (README).
const double kKeptCopyMegabytes = 512 * 512 * 4 / (1024.0 * 1024.0);
const double kPaintDecodePeakMegabytes = 247.1;

// When the art view last finished a paint, through a procedure put over the band's:
// the picture shows from then on, whatever else the player's queue still holds.
static double LastArtPaint;
static WNDPROC ArtViewProcBelow;

static LRESULT CALLBACK TimedArtViewProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = CallWindowProcW(ArtViewProcBelow, view, message, wParam, lParam);
    if (message == WM_PAINT) LastArtPaint = NowMicroseconds();
    return result;
}

static void TimeArtPaints()
{
    ArtViewProcBelow = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(ArtViewWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TimedArtViewProc)));
}

static void KeepLeast(double *least, double value)
{
    if (value < *least) *least = value;
}

static std::wstring CoverPicture(const Cover &cover)
{
    return KeptCoverFolder(cover.name) + L"\\" + cover.file;
}

static std::wstring CoverTrack(const Cover &cover)
{
    return KeptCoverFolder(cover.name) + L"\\01 track.mp3";
}

// kSkips + 1 tracks in folders of their own under name; all but the first beside a copy of cover, when given.
static std::vector<HostTrack> WriteSkipRun(const wchar_t *name, const Cover *cover)
{
    std::vector<HostTrack> tracks;
    std::wstring run = TempFolder(name);
    for (int i = 0; i <= kSkips; ++i) {
        std::wstring folder = run + L"\\" + std::to_wstring(i);
        CreateDirectoryW(folder.c_str(), nullptr);
        if (cover && i > 0 && !CopyFileW(CoverPicture(*cover).c_str(), (folder + L"\\" + cover->file).c_str(), FALSE))
            return {};
        tracks.push_back(TrackAt(WriteTrackFile(folder + L"\\01 track.mp3")));
    }
    return tracks;
}

// False when a cover or a copy of it could not be written.
static bool WritePlaylists(Playlists *playlists)
{
    for (const Cover &cover : kCovers) {
        if (KeptCover(cover.name, cover.side, cover.file, cover.mime).empty()) return false;
        playlists->covers.push_back(TrackAt(WriteTrackFile(CoverTrack(cover))));
    }
    playlists->covers.push_back(TrackAt(WriteTrackFile(TempFolder(L"no-picture") + L"\\01 track.mp3")));
    playlists->skipsOverCovers = WriteSkipRun(L"skips-over-covers", &kCovers[kCover3000]);
    playlists->skipsOverNoPictures = WriteSkipRun(L"skips-over-no-pictures", nullptr);
    return !playlists->skipsOverCovers.empty() && !playlists->skipsOverNoPictures.empty();
}

struct TrackChangeFigures {
    double withBand = kNone, withoutBand = kNone;  // the longest stall
    double untilShown = kNone;                     // with the band
    double decodeAndDraw = kNone;                  // GDI+ alone, on the player's thread
    double bandAlone = kNone;                      // the band's reading, decoding and drawing, there too
};

struct Figures {
    TrackChangeFigures noPicture;
    TrackChangeFigures covers[kCoverCount];
    double stepWithoutCover = kNone, stepWithCover = kNone;  // the longest stall
    double skipsWithBand = kNone, skipsWithoutBand = kNone;  // the blocked time
    double skipsLongestWithBand = kNone;
    double skipsOverNoPicturesWithBand = kNone;  // the blocked time
    double largestDecode = kNone;                // the 6000² cover decoded alone, not drawn
};

struct Bench {
    ReplyProbe *probe;
    Playlists playlists;
    bool measured;
    Figures figures;  // the round's
};

// Runs action, then pumps until done; false (and the bench marked unmeasured) when done did not come.
static bool Measure(Bench *bench, const std::function<void()> &action, const std::function<bool()> &done,
                    Stalls *stalls)
{
    bool held = StallsUntil(bench->probe, action, done, kSettleTimeoutMs, stalls);
    if (!held) bench->measured = false;
    return held;
}

static void ChangeTrack(Bench *bench, int track, const std::function<bool()> &shown, TrackChangeFigures *figures,
                        bool withBand)
{
    Stalls stalls;
    double changedAt = 0;
    auto change = [&] {
        changedAt = NowMicroseconds();
        HostPlay(track);
    };
    if (!Measure(bench, change, shown, &stalls)) return;
    KeepLeast(withBand ? &figures->withBand : &figures->withoutBand, stalls.longest);
    if (withBand) KeepLeast(&figures->untilShown, LastArtPaint - changedAt);
}

// The playlist set and one of its tracks shown, unmeasured; false (and the bench marked unmeasured) when it is not.
static bool PlayFirst(Bench *bench, const std::vector<HostTrack> &playlist, int track, bool (*shown)())
{
    HostSetPlaylist(playlist);
    if (HostPlay(track) && PumpUntil(shown, kSettleTimeoutMs)) return true;
    bench->measured = false;
    return false;
}

// From the track without a picture to each cover and back, each change measured.
static void ChangeToEachCover(Bench *bench, bool withBand)
{
    bool (*noPicture)() = withBand ? ViewSettledWhite : QueueIdle;
    bool (*picture)() = withBand ? ViewSettledOnPicture : QueueIdle;
    if (!PlayFirst(bench, bench->playlists.covers, kNoPictureTrack, noPicture)) return;
    for (int c = 0; c < kCoverCount; ++c) {
        ChangeTrack(bench, c, picture, &bench->figures.covers[c], withBand);
        ChangeTrack(bench, kNoPictureTrack, noPicture, &bench->figures.noPicture, withBand);
    }
}

// Ctrl + wheel over the bar's text rows, as a user's hand sends it.
static void PostBandStep(short delta)
{
    HWND bar = BarWindowOfBand();
    POINT p = kTextRowsPoint;
    ClientToScreen(bar, &p);
    PostMessageW(bar, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, delta), MAKELPARAM(p.x, p.y));
}

// One step up and one back down, both counted.
static void StepBandHeight(Bench *bench, bool (*shown)(), double *longest)
{
    UINT height = BandHeight();
    const struct {
        short delta;
        UINT height;
    } steps[] = {{WHEEL_DELTA, height + kStepPixels}, {-WHEEL_DELTA, height}};
    for (const auto &step : steps) {
        Stalls stalls;
        auto post = [&] { PostBandStep(step.delta); };
        auto stepped = [&] { return BandHeight() == step.height && shown(); };
        if (Measure(bench, post, stepped, &stalls)) KeepLeast(longest, stalls.longest);
    }
}

static void StepWithAndWithoutCover(Bench *bench)
{
    if (PlayFirst(bench, bench->playlists.covers, kCover3000, ViewSettledOnPicture))
        StepBandHeight(bench, ViewSettledOnPicture, &bench->figures.stepWithCover);
    if (PlayFirst(bench, bench->playlists.covers, kNoPictureTrack, ViewSettledWhite))
        StepBandHeight(bench, ViewSettledWhite, &bench->figures.stepWithoutCover);
}

// The user's hand: the host menu's "Next", clicked kSkips times at an even pace
// whatever the player is doing meanwhile.
static DWORD WINAPI SkipThread(void *window)
{
    double start = NowMicroseconds();
    for (int i = 0; i < kSkips; ++i) {
        while (NowMicroseconds() < start + i * kSkipIntervalMs * 1000.0) Sleep(1);
        PostMessageW(static_cast<HWND>(window), WM_COMMAND, kCommandNext, 0);
    }
    return 0;
}

// The skips over a run from its first track to its last; started and landed
// say when the first and the last show.
struct SkipRun {
    const std::vector<HostTrack> *playlist;
    bool (*started)();
    bool (*landed)();
};

// blocked and longest, when given, keep the least of the blocked time and the longest stall.
static void QuickSkips(Bench *bench, const SkipRun &run, double *blocked, double *longest)
{
    if (!PlayFirst(bench, *run.playlist, 0, run.started)) return;
    HANDLE skipper = nullptr;
    auto skip = [&] { skipper = CreateThread(nullptr, 0, SkipThread, HostMainWindow(), 0, nullptr); };
    auto done = [&] {
        return skipper && WaitForSingleObject(skipper, 0) == WAIT_OBJECT_0 && HostCurrentIndex() == kSkips &&
               run.landed();
    };
    Stalls stalls;
    bool held = Measure(bench, skip, done, &stalls);
    if (skipper) {
        WaitForSingleObject(skipper, INFINITE);
        CloseHandle(skipper);
    }
    if (!held) return;
    KeepLeast(blocked, stalls.blocked);
    if (longest) KeepLeast(longest, stalls.longest);
}

// The band's own work for a new cover, done on the player's thread without the worker.
static void ReadDecodeAndDrawAsTheBand(const Cover &cover, HDC target, const RECT &view)
{
    OwnedStream stream = ReadPictureFile(CoverPicture(cover).c_str(), KeepReadingToTheEnd);
    PaintArtView(target, view, stream.get(), ArtLook{kArtSourceFolder, 0}, kPictureUntried);
}

// Each cover decoded and drawn by GDI+ and as the band does it, and the largest also only decoded.
static void DecodeEachCoverAlone(Bench *bench, const std::vector<IStream *> &streams, HDC target, const RECT &view)
{
    for (int c = 0; c < kCoverCount; ++c) {
        TrackChangeFigures &figures = bench->figures.covers[c];
        double start = NowMicroseconds();
        DecodeAndDraw(streams[c], target, view);
        double band = NowMicroseconds();
        ReadDecodeAndDrawAsTheBand(kCovers[c], target, view);
        KeepLeast(&figures.decodeAndDraw, band - start);
        KeepLeast(&figures.bandAlone, NowMicroseconds() - band);
    }
    double start = NowMicroseconds();
    Gdiplus::GpBitmap *decoded = DecodeStream(streams[kCover6000]);
    double decoding = NowMicroseconds() - start;
    if (decoded)
        Gdiplus::DllExports::GdipDisposeImage(decoded);
    else
        bench->measured = false;
    KeepLeast(&bench->figures.largestDecode, decoding);
}

// The band first, then the player without it, then the decodes alone; the band is back at the end.
static void RunRound(Bench *bench, const std::vector<IStream *> &streams, HDC target, const RECT &view)
{
    bench->figures = Figures();
    ChangeToEachCover(bench, true);
    StepWithAndWithoutCover(bench);
    Figures &f = bench->figures;
    const Playlists &p = bench->playlists;
    QuickSkips(bench, {&p.skipsOverCovers, ViewSettledWhite, ViewSettledOnPicture}, &f.skipsWithBand,
               &f.skipsLongestWithBand);
    QuickSkips(bench, {&p.skipsOverNoPictures, ViewSettledWhite, ViewSettledWhite}, &f.skipsOverNoPicturesWithBand,
               nullptr);
    UnloadPlugin();
    ChangeToEachCover(bench, false);
    QuickSkips(bench, {&p.skipsOverCovers, QueueIdle, QueueIdle}, &f.skipsWithoutBand, nullptr);
    DecodeEachCoverAlone(bench, streams, target, view);
    if (!LoadPlugin()) bench->measured = false;
    TimeArtPaints();
}

// A stall the ratios are set against of 0, or every track change's with the band
// shorter than kLeastTrackChangeStallMicroseconds: the probe missed the round's stalls.
static bool ProbeMissed(const Figures &f)
{
    if (f.noPicture.withBand == 0 || f.stepWithoutCover == 0) return true;
    double longest = f.noPicture.withBand;
    for (const TrackChangeFigures &cover : f.covers) longest = std::max(longest, cover.withBand);
    return longest < kLeastTrackChangeStallMicroseconds;
}

// One round that warms up, then rounds until kRounds are counted; a round in
// which the probe missed a stall is said and run again, up to kMostRounds.
// False when a round did not settle or too many were missed.
static bool RunRounds(Bench *bench, const std::vector<IStream *> &streams, HDC target, const RECT &view,
                      std::vector<Figures> *rounds)
{
    RunRound(bench, streams, target, view);
    for (int round = 1; round <= kMostRounds && bench->measured && int(rounds->size()) < kRounds; ++round) {
        RunRound(bench, streams, target, view);
        if (!ProbeMissed(bench->figures)) {
            rounds->push_back(bench->figures);
            continue;
        }
        printf(
            "  round %d: the probe missed its stalls (a baseline of 0 ms, or every track change under %.1f ms); "
            "it runs again\n",
            round, kLeastTrackChangeStallMicroseconds / 1000);
        fflush(stdout);
    }
    if (bench->measured && int(rounds->size()) < kRounds)
        printf("stall_bench: the probe missed a stall in %d rounds of %d\n", kMostRounds - int(rounds->size()),
               kMostRounds);
    return bench->measured && int(rounds->size()) == kRounds;
}

// Every figure of a round in one order, so that rounds can be taken figure by figure.
static void ForEachFigure(Figures *f, const std::function<void(double *figure)> &visit)
{
    TrackChangeFigures *changes[kCoverCount + 1] = {&f->noPicture};
    for (int c = 0; c < kCoverCount; ++c) changes[c + 1] = &f->covers[c];
    for (TrackChangeFigures *change : changes)
        for (double *figure :
             {&change->withBand, &change->withoutBand, &change->untilShown, &change->decodeAndDraw, &change->bandAlone})
            visit(figure);
    for (double *figure : {&f->stepWithoutCover, &f->stepWithCover, &f->skipsWithBand, &f->skipsWithoutBand,
                           &f->skipsLongestWithBand, &f->skipsOverNoPicturesWithBand, &f->largestDecode})
        visit(figure);
}

// Each figure picked from its values in the rounds by pick, which may reorder them.
static Figures AcrossRounds(std::vector<Figures> rounds, double (*pick)(std::vector<double> *values))
{
    std::vector<std::vector<double>> values;
    for (Figures &round : rounds) {
        size_t i = 0;
        ForEachFigure(&round, [&](double *figure) {
            if (i == values.size()) values.emplace_back();
            values[i++].push_back(*figure);
        });
    }
    Figures across;
    size_t i = 0;
    ForEachFigure(&across, [&](double *figure) { *figure = pick(&values[i++]); });
    return across;
}

static double Least(std::vector<double> *values)
{
    return *std::min_element(values->begin(), values->end());
}

// The middle one: kRounds is odd.
static double Median(std::vector<double> *values)
{
    std::nth_element(values->begin(), values->begin() + values->size() / 2, values->end());
    return (*values)[values->size() / 2];
}

static void PrintTrackChanges(const Figures &f, const std::vector<size_t> &bytes)
{
    printf("track change: the longest stall in ms, from the change until the view shows the picture\n");
    PrintBaseline("baseline: to a track without a picture", f.noPicture.withBand / 1000);
    PrintBaseline("  the same without the band", f.noPicture.withoutBand / 1000);
    PrintBaseline("baseline: GDI+ decode alone, 6000x6000 folder.jpg", f.largestDecode / 1000);
    const char kHeading[] = "  %-22s %8s %14s %8s %16s %20s\n";
    printf(kHeading, "to", "KB", "with the band", "without", "vs no picture", "vs 6000x6000 decode");
    printf(kHeading, "", "", "", "", "(goal <= 2x)", "(goal <= 0.05x)");
    for (int c = 0; c < kCoverCount; ++c) {
        const TrackChangeFigures &cover = f.covers[c];
        printf("  %-22s %8u %14.1f %8.1f %15.2fx %19.3fx\n", kCovers[c].label, unsigned(bytes[c] / 1024),
               cover.withBand / 1000, cover.withoutBand / 1000, cover.withBand / f.noPicture.withBand,
               cover.withBand / f.largestDecode);
    }
    printf(
        "track change: the time in ms until the view's paint that shows the picture, against the same work alone on\n"
        "the player's thread: GDI+ decoding a read cover and drawing it, and the band reading, decoding and drawing\n"
        "it without its worker\n");
    const char kTimesHeading[] = "  %-22s %14s %14s %14s %20s\n";
    printf(kTimesHeading, "to", "with the band", "GDI+ alone", "band alone", "vs band alone");
    printf(kTimesHeading, "", "", "", "", "(goal <= 1.2x)");
    for (int c = 0; c < kCoverCount; ++c) {
        const TrackChangeFigures &cover = f.covers[c];
        printf("  %-22s %14.1f %14.1f %14.1f %19.2fx\n", kCovers[c].label, cover.untilShown / 1000,
               cover.decodeAndDraw / 1000, cover.bandAlone / 1000, cover.untilShown / cover.bandAlone);
    }
}

static void PrintSteps(const Figures &f)
{
    printf("one band-height step (Ctrl + wheel over the text rows, %u pixels up or down), the longest stall in ms\n",
           kStepPixels);
    PrintBaseline("baseline: the same step, a track without a picture", f.stepWithoutCover / 1000);
    PrintAgainstGoal("with the 3000x3000 cover", f.stepWithCover / 1000, f.stepWithoutCover / 1000, "<= 2x");
}

static void PrintSkips(const Figures &f)
{
    printf("%d skips %lu ms apart over 3000x3000 covers: the blocked time in ms (the waits of %.1f ms and more)\n",
           kSkips, kSkipIntervalMs, kBlockedMicroseconds / 1000);
    PrintBaseline("baseline: the player without the band", f.skipsWithoutBand / 1000);
    PrintAgainstGoal("the player with the band", f.skipsWithBand / 1000, f.skipsWithoutBand / 1000, "<= 3x");
    PrintBaseline("  its longest stall", f.skipsLongestWithBand / 1000);
    PrintBaseline("  the same skips over tracks without a picture", f.skipsOverNoPicturesWithBand / 1000);
}

static void PrintRounds(const char *which, const Figures &f, const std::vector<size_t> &bytes)
{
    printf("== the %s of %d rounds\n", which, kRounds);
    PrintTrackChanges(f, bytes);
    PrintSteps(f);
    PrintSkips(f);
}

// The band's own work inside the new-track event, against one plain read of its picture.
static bool MeasureNewTrackEvent()
{
    std::wstring folder = TempFolder(L"event-100k");
    std::wstring picture = folder + L"\\folder.jpg";
    if (!WritePaddedJpeg(picture, kEventPictureBytes) || !PlayTrackIn(folder) ||
        !PumpUntil(ViewSettledOnPicture, kSettleTimeoutMs))
        return false;
    std::vector<double> times =
        MicrosecondsPerRun(kEventRuns, {
                                           [&] { ReadFileBytes(picture); },
                                           [] { HostSendPluginEvent(kEventNewTrack, 0, nullptr); },
                                       });
    printf("the band's work at the new-track event (event 2), a 100 KB folder.jpg, microseconds per event\n");
    PrintBaseline("baseline: CreateFileW + ReadFile of the picture", times[0]);
    PrintAgainstGoal("event 2", times[1], times[0], "<= 8x");
    return PumpUntil(ViewSettledOnPicture, kSettleTimeoutMs);
}

// Prints this process's peak working set before and after the step, in MB.
static int PrintPeakAround(const std::function<bool()> &step)
{
    double before = PeakMemoryMegabytes();
    if (!step()) return 1;
    printf("%.1f %.1f\n", PeakMemoryMegabytes(), before);
    return 0;
}

static int MeasurePeakWithBand()
{
    if (!StartHostWithPlugin()) return 1;
    HostSetPlaylist({TrackAt(CoverTrack(kCovers[kCover6000]))});
    return PrintPeakAround([] { return HostPlay(0) && PumpUntil(ViewSettledOnPicture, kSettleTimeoutMs); });
}

static int MeasurePeakAlone(int width, int height)
{
    if (!StartTestHost(kBenchHostWidth, kBenchHostHeight)) return 1;
    HostSetPlaylist({TrackAt(CoverTrack(kCovers[kCover6000]))});
    HDC target = ReadyPicture(width, height);
    RECT view = {0, 0, width, height};
    return PrintPeakAround([&] {
        if (!HostPlay(0) || !PumpUntilIdle()) return false;
        IStream *stream = StreamOfBytes(ReadFileBytes(CoverPicture(kCovers[kCover6000])));
        if (!stream) return false;
        DecodeAndDraw(stream, target, view);
        stream->Release();
        return true;
    });
}

// The peak and the peak before the track of one side, run as this program with arguments.
static bool PeakOf(const std::wstring &arguments, double *peak, double *before)
{
    std::string output;
    return RunThisProgram(arguments, &output) && sscanf(output.c_str(), "%lf %lf", peak, before) == 2;
}

static bool MeasurePeaks(const RECT &view)
{
    double band, bandBefore, alone, aloneBefore;
    if (!PeakOf(L"peak-band", &band, &bandBefore) ||
        !PeakOf(L"peak-alone " + std::to_wstring(view.right) + L" " + std::to_wstring(view.bottom), &alone,
                &aloneBefore))
        return false;
    printf("peak memory with the 6000x6000 cover, MB (the peak working set, a process for each)\n");
    PrintBaseline("baseline: the player without the band", aloneBefore);
    PrintBaseline("  then decoding and drawing the cover alone", alone);
    printf(
        "  %-52s %10.1f   %+6.1f MB against the band that decodes at its paint\n"
        "  %-52s %10s   (%.1f MB on record)   goal <= %+.1f MB\n",
        "the player with the band, the cover shown", band, band - kPaintDecodePeakMegabytes, "", "",
        kPaintDecodePeakMegabytes, kKeptCopyMegabytes);
    return true;
}

static int MeasureAll()
{
    if (!StartBenchGdiplus() || !StartHostWithPlugin()) {
        printf("stall_bench: GDI+, the host or the plug-in did not start\n");
        return 1;
    }
    TimeArtPaints();
    Bench bench = {};
    bench.measured = true;
    if (!WritePlaylists(&bench.playlists)) {
        printf("stall_bench: the covers or the tracks were not written\n");
        return 1;
    }
    RECT view;
    GetClientRect(ArtViewWindow(), &view);
    HDC target = ReadyPicture(view.right, view.bottom);
    std::vector<IStream *> streams;
    std::vector<size_t> bytes;
    for (const Cover &cover : kCovers) {
        std::vector<uint8_t> file = ReadFileBytes(CoverPicture(cover));
        bytes.push_back(file.size());
        streams.push_back(StreamOfBytes(file));
        if (!streams.back()) {
            printf("stall_bench: no memory for the covers' bytes\n");
            return 1;
        }
    }
    bench.probe = StartReplyProbe(HostMainWindow());
    if (!bench.probe) {
        printf("stall_bench: the probe thread did not start\n");
        return 1;
    }
    printf(
        "the player's stalls: a probe thread sends its main window WM_NULL every millisecond; the least and the\n"
        "median of %d rounds, a round in which the probe missed a stall run again\n",
        kRounds);
    fflush(stdout);
    std::vector<Figures> rounds;
    bool measured = RunRounds(&bench, streams, target, view, &rounds);
    if (measured) {
        PrintRounds("least", AcrossRounds(rounds, Least), bytes);
        PrintRounds("median", AcrossRounds(rounds, Median), bytes);
        measured = MeasureNewTrackEvent();
    }
    StopReplyProbe(bench.probe);
    for (IStream *stream : streams) stream->Release();
    fflush(stdout);
    if (measured) measured = MeasurePeaks(view);
    if (!measured)
        printf("stall_bench: a picture was not shown, a step or a skip did not settle, or rounds were missed\n");
    return measured ? 0 : 1;
}

int main(int argc, char **argv)
{
    RemoveSettings();
    int result = 1;
    if (argc > 1 && strcmp(argv[1], "peak-band") == 0)
        result = MeasurePeakWithBand();
    else if (argc > 3 && strcmp(argv[1], "peak-alone") == 0)
        result = MeasurePeakAlone(atoi(argv[2]), atoi(argv[3]));
    else
        result = MeasureAll();
    fflush(stdout);
    // The host window stays up: hiding a shown top-level window costs seconds under Xvfb.
    ExitProcess(result);
}
