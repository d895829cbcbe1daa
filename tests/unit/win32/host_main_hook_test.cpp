// The seek thumb following playback at the host's tick, with a channel position
// the test sets, while the thumb is dragged or not, and the host timer's hook
// that tells the bar of the tick.
#include "plugin/host_main_hook.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "bar/bar_state.h"
#include "bar/trackbar.h"
#include "common/host_subclass.h"
#include "interface/host_interface.h"
#include "link/bass_api.h"
#include "tests/support/host_contract.h"

namespace {

QWORD ChannelPosition;
DWORD AskedChannel;
int PositionQueries;

QWORD WINAPI FakeGetPosition(DWORD channel, DWORD)
{
    AskedChannel = channel;
    ++PositionQueries;
    return ChannelPosition;
}

class TimerHook : public testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        host_ = CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        SeekBar = CreateWindowExW(0, TRACKBAR_CLASSW, L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
        SendMessageW(SeekBar, TBM_SETRANGEMAX, FALSE, 1000);
        BassApiTable fake = {};
        fake.ChannelGetPosition = FakeGetPosition;
        UseBassTable(fake);
        PositionQueries = 0;
        track_.channel = 42;
        track_.streamWindow = StreamWindow{1000, 3000};
        BarWindow = host_;  // the tick and the drag invalidate the bar
        InstallHostMainHook(host_);
        InstallTrackbarHooks(nullptr, SeekBar);
    }
    void TearDown() override
    {
        // Ends a drag that a failing case left.
        SendMessageW(SeekBar, WM_LBUTTONUP, 0, 0);
        RemoveHostSubclasses();
        DestroyWindow(SeekBar);
        DestroyWindow(host_);
        SeekBar = nullptr;
        BarWindow = nullptr;
        UseBassTable(BassApiTable{});
    }
    void Follow() { FollowPlayback(track_); }
    // A press on the seek bar starts a drag that lasts until the button comes up.
    void Press() { SendMessageW(SeekBar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 10)); }
    void Drop() { SendMessageW(SeekBar, WM_LBUTTONUP, 0, MAKELPARAM(50, 10)); }
    LRESULT Position() { return SendMessageW(SeekBar, TBM_GETPOS, 0, 0); }
    HWND host_ = nullptr;
    TrackState track_ = {};
};

TEST_F(TimerHook, MovesTheSeekBarUnlessTheUserDragsIt)
{
    ChannelPosition = 2500;
    Follow();
    EXPECT_EQ(Position(), 500);
    EXPECT_EQ(AskedChannel, 42u);

    Press();
    EXPECT_TRUE(SeekThumbDragged());
    SendMessageW(SeekBar, TBM_SETPOS, TRUE, 900);
    ChannelPosition = 1000;
    Follow();
    EXPECT_EQ(Position(), 900) << "the dragged thumb stays under the pointer";

    Drop();
    EXPECT_FALSE(SeekThumbDragged());
    Follow();
    EXPECT_EQ(Position(), 0);
}

TEST_F(TimerHook, WithoutBassTheSeekBarStays)
{
    UseBassTable(BassApiTable{});
    SendMessageW(SeekBar, TBM_SETPOS, TRUE, 300);
    Follow();
    EXPECT_EQ(Position(), 300);
}

TEST_F(TimerHook, OnlyTheHostTimerAsksForThePosition)
{
    SendMessageW(host_, WM_TIMER, kHostTimer + 1, 0);
    EXPECT_EQ(PositionQueries, 0);
    SendMessageW(host_, WM_TIMER, kHostTimer, 0);
    EXPECT_EQ(PositionQueries, 1);
}

}  // namespace
