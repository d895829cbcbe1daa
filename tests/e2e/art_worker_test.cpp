// New pictures are rendered on the album-art view's worker thread: the view shows
// what it showed until the new rendering arrives, a track without a picture
// empties it at once, and an unload in the middle of a large decode leaves no
// thread, handle or GDI object behind.
#include <windows.h>

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include "tests/e2e/e2e_support.h"
#include "tests/support/process_counts.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);
const int kLargeSide = 6000;
const int kUnloadsDuringADecode = 100;

int OwnThreads()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    int threads = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++threads;
    CloseHandle(snapshot);
    return threads;
}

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
            threadsBefore = OwnThreads();
            TakeProcessCounts(&before);
        }
    }
    EXPECT_EQ(OwnThreads(), threadsBefore);
    TakeProcessCounts(&after);
    EXPECT_EQ(after.gdiScanned, before.gdiScanned);
    EXPECT_EQ(after.handlesProbed, before.handlesProbed);
    EXPECT_EQ(after.windows, before.windows);
    FreeLibrary(kept);
    ASSERT_TRUE(LoadPlugin());
}

}  // namespace
