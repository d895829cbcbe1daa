// The host timer's hook on its own, with a channel position the test sets.
#include "plugin/host_main_hook.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "art/resolver.h"
#include "bar/bar_state.h"
#include "common/host_subclass.h"
#include "interface/host_interface.h"
#include "link/bass_api.h"

namespace {

QWORD ChannelPosition;
DWORD AskedChannel;

QWORD WINAPI FakeGetPosition(DWORD channel, DWORD)
{
    AskedChannel = channel;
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
        BassApi = BassApiTable{};
        BassApi.ChannelGetPosition = FakeGetPosition;
        CurrentTrack.channel = 42;
        CurrentTrack.streamWindow = StreamWindow{1000, 3000};
        BarWindow = host_;  // the tick invalidates the bar
        InstallHostMainHook(host_);
    }
    void TearDown() override
    {
        RemoveHostSubclasses();
        DestroyWindow(SeekBar);
        DestroyWindow(host_);
        SeekBar = nullptr;
        BarWindow = nullptr;
        SeekDragging = 0;
        BassApi = BassApiTable{};
        CurrentTrack = TrackState{};
    }
    LRESULT Tick() { return SendMessageW(host_, WM_TIMER, kHostTimerId, 0); }
    LRESULT Position() { return SendMessageW(SeekBar, TBM_GETPOS, 0, 0); }
    HWND host_ = nullptr;
};

TEST_F(TimerHook, MovesTheSeekBarUnlessTheUserDragsIt)
{
    ChannelPosition = 2500;
    Tick();
    EXPECT_EQ(Position(), 500);
    EXPECT_EQ(AskedChannel, 42u);

    SeekDragging = 1;
    SendMessageW(SeekBar, TBM_SETPOS, TRUE, 900);
    ChannelPosition = 1000;
    Tick();
    EXPECT_EQ(Position(), 900) << "the dragged thumb stays under the pointer";

    SeekDragging = 0;
    Tick();
    EXPECT_EQ(Position(), 0);
}

TEST_F(TimerHook, WithoutBassTheSeekBarStays)
{
    BassApi.ChannelGetPosition = nullptr;
    SendMessageW(SeekBar, TBM_SETPOS, TRUE, 300);
    Tick();
    EXPECT_EQ(Position(), 300);
}

TEST_F(TimerHook, OtherTimersPassUntouched)
{
    ChannelPosition = 2500;
    SendMessageW(host_, WM_TIMER, kHostTimerId + 1, 0);
    EXPECT_EQ(Position(), 0);
}

}  // namespace
