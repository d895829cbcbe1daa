// New pictures are rendered on the album-art view's worker thread: the view shows
// what it showed until the new rendering arrives, a track without a picture
// empties it, the player's thread opens and reads no file of the folder, an
// unload in the middle of a large decode leaves no thread, handle or GDI object
// behind, and one during a read that does not return leaves the worker behind
// safely.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"
#include "tests/support/import_hook.h"
#include "tests/support/process_counts.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);
const int kLargeSide = 6000;
const int kUnloadsDuringADecode = 100;

// A folder with folder.jpg of one colour and a track; answers the track.
HostTrack TrackWithPicture(const wchar_t *folderName, int side, COLORREF colour)
{
    std::wstring folder = TempFolder(folderName);
    EXPECT_TRUE(WriteSolidPicture(folder + L"\\folder.jpg", side, side, colour, L"image/jpeg"));
    return TrackAt(WriteTrackFile(folder + L"\\track.mp3"));
}

// The track at index starts and the view paints once, without waiting for its worker.
void StartTrackAndPaint(int index)
{
    ASSERT_TRUE(HostPlay(index));
    RedrawWindow(ArtViewWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Wine puts a window's paint on the screen when the thread next looks at its queue.
    MSG message;
    PeekMessageW(&message, nullptr, WM_USER + 0x7FFF, WM_USER + 0x7FFF, PM_NOREMOVE);
}

COLORREF ArtCentreAsItStands()
{
    RECT client;
    GetClientRect(ArtViewWindow(), &client);
    return ScreenPixel(ArtViewWindow(), client.right / 2, client.bottom / 2);
}

class ArtWorker : public PluginCase {
protected:
    void SetUp() override
    {
        RemoveSettings();
        ASSERT_TRUE(LoadPlugin());
    }
};

TEST_F(ArtWorker, TheViewKeepsItsPictureUntilTheNextOneArrives)
{
    HostTrack red = TrackWithPicture(L"worker-red", 40, kRed);
    HostTrack blue = TrackWithPicture(L"worker-large-blue", 3000, kBlue);
    ASSERT_TRUE(PlayTracks({red, blue}));
    ASSERT_TRUE(NearColour(ArtCentre(), kRed)) << std::hex << ArtCentre();
    StartTrackAndPaint(1);
    // A worker quicker than this check leaves nothing to see on the way.
    if (ArtRenderingOnItsWay()) {
        EXPECT_TRUE(NearColour(ArtCentreAsItStands(), kRed)) << std::hex << ArtCentreAsItStands();
    }
    EXPECT_TRUE(PumpUntilIdle());
    EXPECT_TRUE(NearColour(ArtCentre(), kBlue)) << std::hex << ArtCentre();
}

// A track with no source to look in empties the view at its first paint; one whose
// folder holds no picture, as soon as the worker has listed the folder.
TEST_F(ArtWorker, ATrackWithoutAPictureEmptiesTheView)
{
    const struct {
        const char *what;
        const char *settings;
        bool atOnce;
    } cases[] = {
        {"no source to look in", "[setting]\r\nalbumartfile=0\r\n", true},
        {"a folder without a picture", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        UnloadPlugin();
        WriteSettings(c.settings);
        ASSERT_TRUE(LoadPlugin());
        HostTrack red = TrackWithPicture(L"worker-before-none", 40, kRed);
        HostTrack none = TrackAt(WriteTrackFile(TempFolder(L"worker-none") + L"\\track.mp3"));
        HostTrack first = c.atOnce ? TrackAt(FixturePath(L"ffmpeg_id3v23_apic.mp3")) : red;
        ASSERT_TRUE(PlayTracks({first, none}));
        ASSERT_TRUE(NearColour(ArtCentre(), kRed)) << std::hex << ArtCentre();
        StartTrackAndPaint(1);
        if (c.atOnce) {
            EXPECT_FALSE(ArtRenderingOnItsWay());
            EXPECT_EQ(ArtCentreAsItStands(), kWhite);
        }
        EXPECT_TRUE(PumpUntilIdle());
        EXPECT_EQ(ArtCentreAsItStands(), kWhite);
        HostSetPlaylist({});
    }
}

// Event 1 arrives while the worker decodes a 6000 x 6000 cover, again and again:
// the end waits for the decode, and the counts stay where the first round left
// them. The case holds a reference to the DLL of its own, so that each round is
// the plug-in's end alone, not also the loader's.
TEST_F(ArtWorker, UnloadsDuringALargeDecodeLeaveNothingBehind)
{
    HostTrack large = TrackWithPicture(L"worker-6000", kLargeSide, kBlue);
    HMODULE kept = LoadLibraryW(PluginPath().c_str());
    ASSERT_TRUE(kept);
    ProcessCounts before, after;
    PrepareProcessCounts(&before);
    PrepareProcessCounts(&after);
    int threadsBefore = 0;
    for (int round = 0; round <= kUnloadsDuringADecode; ++round) {
        if (round > 0) {
            ASSERT_TRUE(LoadPlugin());
        }
        HostSetPlaylist({large});
        StartTrackAndPaint(0);
        EXPECT_TRUE(ArtRenderingOnItsWay()) << "round " << round;
        UnloadPlugin();
        HostSetPlaylist({});
        if (round == 0) {
            threadsBefore = OwnThreadCount();
            TakeProcessCounts(&before);
        }
    }
    EXPECT_EQ(OwnThreadCount(), threadsBefore);
    TakeProcessCounts(&after);
    EXPECT_EQ(after.gdiScanned, before.gdiScanned);
    EXPECT_EQ(after.handlesProbed, before.handlesProbed);
    EXPECT_EQ(after.windows, before.windows);
    FreeLibrary(kept);
    ASSERT_TRUE(LoadPlugin());
}

// The plug-in's opens and reads of files, seen through its import table: on the
// player's thread counted, on any other (the art worker's) held while holding is
// on, until the case lets them go.
struct FileWatch {
    DWORD playerThread;
    LONG playerOpens, playerReads;
    bool holding;
    HANDLE held, release;  // held: a worker's read waits; release: every held read goes on
};
FileWatch Watch;
decltype(&CreateFileW) RealCreateFileW;
decltype(&ReadFile) RealReadFile;

HANDLE WINAPI WatchedCreateFileW(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                 DWORD disposition, DWORD flags, HANDLE templateFile)
{
    if (GetCurrentThreadId() == Watch.playerThread) InterlockedIncrement(&Watch.playerOpens);
    return RealCreateFileW(name, access, share, security, disposition, flags, templateFile);
}

BOOL WINAPI WatchedReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD read, LPOVERLAPPED overlapped)
{
    if (GetCurrentThreadId() == Watch.playerThread) {
        InterlockedIncrement(&Watch.playerReads);
    } else if (Watch.holding) {
        SetEvent(Watch.held);
        WaitForSingleObject(Watch.release, INFINITE);
    }
    return RealReadFile(file, buffer, count, read, overlapped);
}

// Watches the plug-in module's file calls from now on; the module keeps the watch until it is unloaded.
void WatchFiles(HMODULE plugin, bool holding)
{
    Watch.playerThread = GetCurrentThreadId();
    Watch.playerOpens = Watch.playerReads = 0;
    Watch.holding = holding;
    if (!Watch.held) Watch.held = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!Watch.release) Watch.release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ResetEvent(Watch.held);
    ResetEvent(Watch.release);
    FARPROC open = ReplaceImport(plugin, "kernel32.dll", "CreateFileW", FARPROC(WatchedCreateFileW));
    FARPROC read = ReplaceImport(plugin, "kernel32.dll", "ReadFile", FARPROC(WatchedReadFile));
    if (open != FARPROC(WatchedCreateFileW)) RealCreateFileW = reinterpret_cast<decltype(&CreateFileW)>(open);
    if (read != FARPROC(WatchedReadFile)) RealReadFile = reinterpret_cast<decltype(&ReadFile)>(read);
    ASSERT_NE(RealCreateFileW, nullptr);
    ASSERT_NE(RealReadFile, nullptr);
}

// A 60 MB folder.jpg that is no picture, then cover.jpg: the worker reads both; the player's thread neither.
TEST_F(ArtWorker, ThePlayersThreadOpensAndReadsNoFileOfTheFolder)
{
    std::wstring folder = TempFolder(L"worker-large-no-picture");
    ASSERT_TRUE(WriteEmptyFileOfSize(folder + L"\\folder.jpg", 60LL << 20));
    ASSERT_TRUE(WriteSolidPicture(folder + L"\\cover.jpg", 40, 40, kRed, L"image/jpeg"));
    HostTrack track = TrackAt(WriteTrackFile(folder + L"\\track.mp3"));
    WatchFiles(GetModuleHandleW(L"tb_varnu.dll"), false);
    ASSERT_TRUE(PlayTracks({track}));
    EXPECT_TRUE(NearColour(ArtCentre(), kRed)) << std::hex << ArtCentre();
    EXPECT_EQ(Watch.playerOpens, 0);
    EXPECT_EQ(Watch.playerReads, 0);
}

const wchar_t kHeldCopyName[] = L"tb_varnu_held.dll";
const DWORD kHeldReadTimeoutMs = 30000;

// Lets a held read go after a time far past the end's bound, so that an end that
// waits for it fails the case instead of hanging the run.
DWORD WINAPI ReleaseLate(void *cancel)
{
    if (WaitForSingleObject(cancel, kHeldReadTimeoutMs) == WAIT_TIMEOUT) SetEvent(Watch.release);
    return 0;
}

// Event 1 comes while the worker's read of the picture does not return (a stalled
// share): the end returns, the DLL stays loaded while its worker runs, and the
// read let go ends the worker without a fault. A copy of the DLL of its own, as
// the copy stays loaded for the rest of the process.
TEST_F(ArtWorker, AnEndDuringAReadThatDoesNotReturnLeavesTheWorkerBehindSafely)
{
    UnloadPlugin();
    std::wstring copy = TempFolder(L"worker-held-read") + L"\\" + kHeldCopyName;
    ASSERT_TRUE(CopyFileW(PluginPath().c_str(), copy.c_str(), FALSE));
    HostTrack track = TrackWithPicture(L"worker-held-picture", 40, kRed);
    ASSERT_TRUE(HostLoadPlugin(copy.c_str()));
    WatchFiles(GetModuleHandleW(kHeldCopyName), true);
    HostSetPlaylist({track});
    ASSERT_TRUE(HostPlay(0));
    ASSERT_TRUE(PumpUntil([] { return WaitForSingleObject(Watch.held, 0) == WAIT_OBJECT_0; }, kHeldReadTimeoutMs));
    int withWorker = OwnThreadCount();

    HANDLE cancel = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE watchdog = CreateThread(nullptr, 0, ReleaseLate, cancel, 0, nullptr);
    UnloadPlugin();
    EXPECT_EQ(WaitForSingleObject(Watch.release, 0), WAIT_TIMEOUT) << "the end waited for the held read";
    SetEvent(cancel);
    WaitForSingleObject(watchdog, INFINITE);
    CloseHandle(watchdog);
    CloseHandle(cancel);
    EXPECT_NE(GetModuleHandleW(kHeldCopyName), nullptr) << "kept loaded while its worker runs";

    Watch.holding = false;
    SetEvent(Watch.release);
    EXPECT_TRUE(PumpUntil([&] { return OwnThreadCount() == withWorker - 1; }, kHeldReadTimeoutMs))
        << "the worker ends once its read returns";

    // The copy left loaded starts again and shows its picture.
    ASSERT_TRUE(HostLoadPlugin(copy.c_str()));
    HostSetPlaylist({track});
    ASSERT_TRUE(HostPlay(0));
    EXPECT_TRUE(NearColour(ArtCentre(), kRed)) << std::hex << ArtCentre();
    UnloadPlugin();
    HostSetPlaylist({});
}

}  // namespace
