// The bar following the host: the timer, the stop, the channel notice, the
// net-radio message, the band's menu item, and the mouse on the album art.
#include <gtest/gtest.h>

#include "tests/e2e/bar_texts.h"
#include "tests/e2e/e2e_support.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

typedef void(WINAPI *UseManualClockProc)(BOOL);
typedef void(WINAPI *AdvanceClockProc)(DWORD);
typedef void(WINAPI *FailPositionsProc)(BOOL);

std::wstring FolderWithPicture(const wchar_t *name)
{
    std::wstring folder = TempFolder(name);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. The picture is solid blue, so the centre of the art can be told from the
    // white of an empty view.
    EXPECT_TRUE(WriteSolidPicture(folder + L"\\folder.png", 40, 40, RGB(0, 0, 255), L"image/png"));
    return WriteTrackFile(folder + L"\\track.mp3");
}

LRESULT SeekBarPos()
{
    return SendMessageW(BarTrackbar(0), TBM_GETPOS, 0, 0);
}

class Playback : public PluginCase {
protected:
    void SetUp() override
    {
        RemoveSettings();
        ASSERT_TRUE(LoadPlugin());
        manualClock_ = reinterpret_cast<UseManualClockProc>(StandInEntry("StandIn_UseManualClock"));
        advance_ = reinterpret_cast<AdvanceClockProc>(StandInEntry("StandIn_AdvanceClock"));
        ASSERT_TRUE(manualClock_ && advance_);
        manualClock_(TRUE);
    }
    void TearDown() override
    {
        // Still null when SetUp stopped at an earlier assertion, since TearDown runs even then.
        if (manualClock_) manualClock_(FALSE);
        PluginCase::TearDown();
    }
    UseManualClockProc manualClock_ = nullptr;
    AdvanceClockProc advance_ = nullptr;
};

TEST_F(Playback, SeekBarFollowsTheClockWithinTheStreamWindow)
{
    HostTrack track = TrackAt(FolderWithPicture(L"clock"), 200);
    track.streamStart = 176400 * 10;  // the track begins 10 s into the channel
    PlayTracks({track});
    EXPECT_TRUE(IsWindowEnabled(BarTrackbar(0)));
    struct {
        DWORD advanceMs;
        LRESULT expected;
    } steps[] = {{0, 0}, {100000, 500}, {50000, 750}, {49900, 999}, {100, 1000}, {60000, 1000}};
    for (const auto &step : steps) {
        advance_(step.advanceMs);
        HostTimerTick();
        EXPECT_EQ(SeekBarPos(), step.expected) << "after " << step.advanceMs << " ms more";
    }
}

// A net-radio stream after a file track: the thumb leaves the file's place at once.
TEST_F(Playback, ATrackWithoutALengthPutsTheSeekBarAtTheStart)
{
    HostTrack file = TrackAt(FolderWithPicture(L"before-radio"), 100);
    HostTrack radio = TrackAt(L"http://radio.invalid/stream", 0);
    PlayTracks({file, radio});
    advance_(7000);
    HostTimerTick();
    PumpUntilIdle();
    ASSERT_GT(SeekBarPos(), 0);
    ASSERT_TRUE(HostPlay(1));
    PumpUntilIdle();
    EXPECT_EQ(SeekBarPos(), 0);
    EXPECT_FALSE(IsWindowEnabled(BarTrackbar(0)));
}

TEST_F(Playback, PositionErrorShowsZero)
{
    auto failPositions = reinterpret_cast<FailPositionsProc>(StandInEntry("StandIn_FailPositions"));
    ASSERT_NE(failPositions, nullptr);
    PlayTracks({TrackAt(FolderWithPicture(L"position-error"), 200)});
    advance_(100000);
    HostTimerTick();
    ASSERT_EQ(SeekBarPos(), 500);
    failPositions(TRUE);
    HostTimerTick();
    EXPECT_EQ(SeekBarPos(), 0);
    failPositions(FALSE);
}

TEST_F(Playback, TrackWithoutStreamRecordLeavesTheSeekBarButRepaints)
{
    HostTrack track = TrackAt(FolderWithPicture(L"no-record"), 200);
    track.hasStreamRecord = false;
    PlayTracks({track});
    SendMessageW(BarTrackbar(0), TBM_SETPOS, TRUE, 321);
    advance_(100000);
    PumpUntilIdle();
    HostTimerTick();
    PumpUntilIdle();
    EXPECT_EQ(SeekBarPos(), 321);
    ScreenImage shown = CaptureClient(BarWindowOfBand());
    BarRect time = LayoutOfBar(kDefaultLayout).areas[kHitTimeText];
    EXPECT_EQ(ShownBarText(shown, time), BarTextAsDrawn(shown, HostFont(), L"01:40 / 03:20", time, kCentredText))
        << "the tick repaints the time text";
}

TEST_F(Playback, StopEmptiesTheViewSeekBarAndTexts)
{
    for (int state : {0, 2}) {
        SCOPED_TRACE(state);
        PlayTracks({TrackAt(FolderWithPicture(state == 0 ? L"stop-0" : L"stop-2"), 200)});
        advance_(50000);
        HostTimerTick();
        ASSERT_NE(ArtCentre(), kWhite);
        ASSERT_EQ(SeekBarPos(), 250);
        if (state == 0)
            HostStop();
        else
            HostSetPlaylist({});
        PumpUntilIdle();
        EXPECT_EQ(HostPlayState(), state);
        EXPECT_EQ(ArtCentre(), kWhite);
        EXPECT_FALSE(IsWindowEnabled(BarTrackbar(0)));
        EXPECT_EQ(SeekBarPos(), 0);
        // The texts are blank: the text rows hold only background.
        HWND bar = BarWindowOfBand();
        RepaintNow(bar);
        COLORREF text = GetSysColor(COLOR_BTNTEXT);
        for (int y = 0; y < 60; y += 2)
            for (int x = 110; x < 400; x += 2) ASSERT_NE(ScreenPixel(bar, x, y), text) << x << ", " << y;
    }
}

TEST_F(Playback, PauseChangesNothing)
{
    PlayTracks({TrackAt(FolderWithPicture(L"pause"), 200)});
    COLORREF before = ArtCentre();
    HostPause();
    PumpUntilIdle();
    ASSERT_EQ(HostPlayState(), kHostPaused);
    EXPECT_EQ(ArtCentre(), before);
    EXPECT_TRUE(IsWindowEnabled(BarTrackbar(0)));
    EXPECT_EQ(HostSendPluginEvent(3, 0, nullptr), 1);
}

TEST_F(Playback, ChannelNoticeAloneRunsNoResolver)
{
    PlayTracks({TrackAt(FolderWithPicture(L"notice"), 200)});
    // Cleared after the track has started, so the counts below hold only what the notice itself
    // sets off.
    HostClearLog();
    SendMessageW(HostMainWindow(), WM_USER + 88, 503, 77);
    EXPECT_EQ(HostGetLog().textQueries[0], 0);
    EXPECT_EQ(HostGetLog().streamLookups, 0);
}

TEST_F(Playback, NetRadioTitleChangeRerunsTextsAndArt)
{
    // The .invalid top-level domain is reserved and never resolves, so this address cannot lead to
    // a real station.
    PlayTracks({TrackAt(L"http://radio.invalid/stream", 0)});
    HostClearLog();
    HostChangeNetTitle(L"New Song", L"New Artist");
    PumpUntilIdle();
    // Exactly one query for each of the texts 204 to 207: a count of 0 would mean a stale text, 2
    // a resolver run twice.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(HostGetLog().textQueries[i], 1) << "text " << 204 + i;
    EXPECT_EQ(HostGetLog().streamLookups, 0);
}

// Any process may post the title message; a storm of them costs one resolver run or a few.
const int kTitleStormPosts = 5000;
const int kFewResolverRuns = 3;

void PostTitleStorm()
{
    UINT title = RegisterWindowMessageW(L"OrvuneNetRadioTitleChange");
    for (int i = 0; i < kTitleStormPosts; ++i) PostMessageW(HostMainWindow(), title, 0, 0);
}

// Every resolver run asks the host for the track path (text 204) once.
int ResolverRuns()
{
    return HostGetLog().textQueries[0];
}

bool TitleRowShows(const wchar_t *title)
{
    HWND bar = BarWindowOfBand();
    RepaintNow(bar);
    ScreenImage shown = CaptureClient(bar);
    BarRect row = LayoutOfBar(kDefaultLayout).areas[kHitTextLine1];
    return ShownBarText(shown, row) == BarTextAsDrawn(shown, HostFont(), title, row, kRowText);
}

TEST_F(Playback, TitleStormDuringAFileRunsNoResolver)
{
    PlayTracks({TrackAt(FolderWithPicture(L"storm-file"), 200)});
    HostClearLog();
    PostTitleStorm();
    PumpUntilIdle();
    EXPECT_EQ(ResolverRuns(), 0);
    EXPECT_EQ(HostGetLog().streamLookups, 0);
}

TEST_F(Playback, TitleStormDuringAStreamMergesAndKeepsTheLastTitle)
{
    PlayTracks({TrackAt(L"http://radio.invalid/storm", 0)});
    HostClearLog();
    PostTitleStorm();
    HostChangeNetTitle(L"Last Of The Storm", L"New Artist");
    PumpUntilIdle();
    EXPECT_GE(ResolverRuns(), 1);
    EXPECT_LE(ResolverRuns(), kFewResolverRuns);
    EXPECT_TRUE(TitleRowShows(L"Last Of The Storm"));

    // Once the merged run is done, the next title change runs the resolver again.
    HostClearLog();
    HostChangeNetTitle(L"After The Storm", L"New Artist");
    PumpUntilIdle();
    EXPECT_EQ(ResolverRuns(), 1);
    EXPECT_TRUE(TitleRowShows(L"After The Storm"));
}

TEST_F(Playback, RerunPostsFromOutsideRunNoResolver)
{
    PlayTracks({TrackAt(L"http://radio.invalid/forged", 0)});
    HostClearLog();
    UINT rerun = RegisterWindowMessageW(L"VarnuNetRadioRerun");
    for (int i = 0; i < kTitleStormPosts; ++i) PostMessageW(HostMainWindow(), rerun, 0, 0);
    PumpUntilIdle();
    EXPECT_EQ(ResolverRuns(), 0) << "no title message asked for a rerun";
}

TEST_F(Playback, BandToggleHidesAndShowsTheBand)
{
    HostClearLog();
    SendMessageW(HostMainWindow(), WM_COMMAND, kBandMenuItem, 0);
    PumpUntilIdle();
    EXPECT_TRUE(ReadBand(RBBIM_STYLE).fStyle & RBBS_HIDDEN);
    EXPECT_FALSE(BandShown());
    EXPECT_FALSE(GetMenuState(HostMenu(), kBandMenuItem, MF_BYCOMMAND) & MF_CHECKED);
    SendMessageW(HostMainWindow(), WM_COMMAND, MAKEWPARAM(kBandMenuItem, 1), 0);
    PumpUntilIdle();
    EXPECT_FALSE(ReadBand(RBBIM_STYLE).fStyle & RBBS_HIDDEN);
    EXPECT_TRUE(BandShown());
    EXPECT_TRUE(GetMenuState(HostMenu(), kBandMenuItem, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(HostGetLog().command60460Seen, 0);
}

// Records what reaches the bar window, then hands it on.
WNDPROC BarSpyPrevious;
// Kept outside the fixture because a window procedure is a plain function with no access to the
// case object.
std::vector<std::pair<UINT, WPARAM>> BarSpyMessages;
LPARAM BarSpyDoubleClickPoint;

LRESULT CALLBACK BarSpy(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only these two messages are kept, so paints and other traffic do not upset the checks for
    // exactly one message.
    if (message == WM_COMMAND || message == WM_LBUTTONDBLCLK) BarSpyMessages.push_back({message, wParam});
    if (message == WM_LBUTTONDBLCLK) BarSpyDoubleClickPoint = lParam;
    return CallWindowProcW(BarSpyPrevious, window, message, wParam, lParam);
}

TEST_F(Playback, MouseOnTheArtReachesTheBar)
{
    HWND bar = BarWindowOfBand();
    BarSpyMessages.clear();
    BarSpyPrevious = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(bar, GWLP_WNDPROC, LONG_PTR(BarSpy)));
    RECT hostBefore;
    GetWindowRect(HostMainWindow(), &hostBefore);

    SendMessageW(ArtViewWindow(), WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(20, 20));
    SendMessageW(ArtViewWindow(), WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(20, 20));
    PumpUntilIdle();
    ASSERT_EQ(BarSpyMessages.size(), 1u);
    EXPECT_EQ(BarSpyMessages[0].first, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(BarSpyMessages[0].second, kCommandMiniBar);
    RECT frame = ChildRect(BarChild(WC_LISTVIEWW), bar);
    EXPECT_EQ(frame.right - frame.left, 96) << "the small layout shrinks the art";
    RECT hostAfter;
    GetWindowRect(HostMainWindow(), &hostAfter);
    EXPECT_TRUE(EqualRect(&hostBefore, &hostAfter));

    BarSpyMessages.clear();
    SendMessageW(ArtViewWindow(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 7));
    PumpUntilIdle();
    ASSERT_EQ(BarSpyMessages.size(), 1u);
    EXPECT_EQ(BarSpyMessages[0].first, static_cast<UINT>(WM_LBUTTONDBLCLK));
    EXPECT_EQ(BarSpyDoubleClickPoint, MAKELPARAM(5, 7));
    EXPECT_TRUE(IsZoomed(HostMainWindow())) << "a double click on the bar maximises the host";
    SendMessageW(ArtViewWindow(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 7));
    PumpUntilIdle();
    EXPECT_FALSE(IsZoomed(HostMainWindow())) << "and a second one restores it";
    SetWindowLongPtrW(bar, GWLP_WNDPROC, LONG_PTR(BarSpyPrevious));
}

TEST_F(Playback, RightReleaseOnTheArtOpensTheBarMenu)
{
    EXPECT_TRUE(MessageOpensMenu(ArtViewWindow(), WM_RBUTTONUP, 0, MAKELPARAM(20, 20)));
}

}  // namespace
