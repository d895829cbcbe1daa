// The bar's trackbars under real mouse input: the thumb jumps to the pointer
// and follows it, the volume bar drives the host's volume, a dropped seek-bar
// thumb seeks the channel, the wheel reaches the host's own controls, and the
// volume bar's wedge-shaped channel.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/mouse_input.h"

namespace {

const uint64_t kBytesPerSecond = 176400;
const int kTrackSeconds = 200;
const uint64_t kStreamStart = 1234567;  // the track begins this far into the channel
const uint64_t kTrackBytes = kTrackSeconds * kBytesPerSecond;
const char kSeekCall[] = "BASS_ChannelSetPosition(";
const int kTimeTextWidth = 100;  // the default seektextwidth

typedef void(WINAPI *UseManualClockProc)(BOOL);
typedef void(WINAPI *AdvanceClockProc)(DWORD);
typedef int(WINAPI *CallLogProc)(char *, int);
typedef void(WINAPI *ClearCallLogProc)();

struct SpiedMessage {
    WPARAM wParam;
    LPARAM lParam;
};

// Notes one kind of message reaching one window, then hands it on.
struct MessageSpy {
    static HWND window;
    static WNDPROC previous;
    static UINT watched;
    static std::vector<SpiedMessage> seen;

    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == watched) seen.push_back({wParam, lParam});
        return CallWindowProcW(previous, hwnd, message, wParam, lParam);
    }
    static void On(HWND target, UINT message)
    {
        Off();
        watched = message;
        seen.clear();
        window = target;
        previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(target, GWLP_WNDPROC, LONG_PTR(Proc)));
    }
    static void Off()
    {
        if (window) SetWindowLongPtrW(window, GWLP_WNDPROC, LONG_PTR(previous));
        window = nullptr;
    }
};
HWND MessageSpy::window;
WNDPROC MessageSpy::previous;
UINT MessageSpy::watched;
std::vector<SpiedMessage> MessageSpy::seen;

RECT TrackbarRect(HWND trackbar, UINT message)
{
    RECT r = {};
    SendMessageW(trackbar, message, 0, reinterpret_cast<LPARAM>(&r));
    return r;
}

LRESULT Position(HWND trackbar)
{
    return SendMessageW(trackbar, TBM_GETPOS, 0, 0);
}

void Press(HWND trackbar, int x)
{
    POINT p = OnTrackbar(trackbar, x);
    SetCursorPos(p.x, p.y);
    WaitForPointerAt(p);
    ButtonInput(MOUSEEVENTF_LEFTDOWN);
}
void MoveTo(HWND trackbar, int x)
{
    MoveInput(OnTrackbar(trackbar, x));
}
void Release(DWORD button = MOUSEEVENTF_LEFTUP)
{
    ButtonInput(button);
}

int ThumbCentre(HWND trackbar)
{
    RECT thumb = TrackbarRect(trackbar, TBM_GETTHUMBRECT);
    return (thumb.left + thumb.right) / 2;
}

// The screen's pixels in a client rectangle of window, row by row.
std::vector<COLORREF> Pixels(HWND window, const RECT &area)
{
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) pixels.push_back(ScreenPixel(window, x, y));
    return pixels;
}

class Trackbar : public PluginCase {
protected:
    void SetUp() override
    {
        manualClock_ = reinterpret_cast<UseManualClockProc>(StandInEntry("StandIn_UseManualClock"));
        advance_ = reinterpret_cast<AdvanceClockProc>(StandInEntry("StandIn_AdvanceClock"));
        callLog_ = reinterpret_cast<CallLogProc>(StandInEntry("StandIn_CallLog"));
        clearCallLog_ = reinterpret_cast<ClearCallLogProc>(StandInEntry("StandIn_ClearCallLog"));
        ASSERT_TRUE(manualClock_ && advance_ && callLog_ && clearCallLog_);
        manualClock_(TRUE);
    }
    void TearDown() override
    {
        MessageSpy::Off();
        LetGoOfTheMouse();
        if (manualClock_) manualClock_(FALSE);
        PluginCase::TearDown();
    }
    void Start(const std::string &iniText)
    {
        WriteSettings(iniText);
        ASSERT_TRUE(LoadPlugin());
        bar_ = BarWindowOfBand();
        volumeBar_ = BarTrackbar(1);
        seekBar_ = BarTrackbar(0);
        ASSERT_TRUE(volumeBar_ && seekBar_);
    }
    void PlayKnownTrack()
    {
        HostTrack track = TrackAt(WriteTrackFile(TempFolder(L"trackbar") + L"\\track.mp3"), kTrackSeconds);
        track.streamStart = kStreamStart;
        PlayTracks({track});
        ASSERT_TRUE(IsWindowEnabled(seekBar_));
        clearCallLog_();
    }
    std::vector<std::string> SeekCalls()
    {
        std::string text(size_t(callLog_(nullptr, 0)) + 1, '\0');
        callLog_(&text[0], int(text.size()));
        std::vector<std::string> calls;
        size_t start = 0, end;
        while ((end = text.find('\n', start)) != std::string::npos) {
            std::string line = text.substr(start, end - start);
            if (line.compare(0, sizeof kSeekCall - 1, kSeekCall) == 0) calls.push_back(line);
            start = end + 1;
        }
        return calls;
    }
    std::string SeekCall(uint64_t byte)
    {
        return kSeekCall + std::to_string(HostChannel()) + ", " + std::to_string(byte) + ", 0)";
    }
    // The time text as the bar last painted it: the row left of the seek bar, as wide as the text.
    std::vector<COLORREF> TimeText()
    {
        PumpUntilIdle();
        RECT seek = ChildRect(seekBar_, bar_);
        RECT text = {seek.left - kTimeTextWidth, seek.top, seek.left, seek.bottom};
        return Pixels(bar_, text);
    }
    UseManualClockProc manualClock_ = nullptr;
    AdvanceClockProc advance_ = nullptr;
    CallLogProc callLog_ = nullptr;
    ClearCallLogProc clearCallLog_ = nullptr;
    HWND bar_ = nullptr, volumeBar_ = nullptr, seekBar_ = nullptr;
};

TEST_F(Trackbar, VolumePressAndDragDriveTheHostVolume)
{
    Start("");
    RECT channel = TrackbarRect(volumeBar_, TBM_GETCHANNELRECT);
    int width = channel.right - channel.left;
    MessageSpy::On(HostVolumeBar(), TBM_SETPOS);

    int steps[] = {channel.left + width / 3, channel.left + width / 2, channel.left + width * 4 / 5};
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        int x = steps[i];
        SCOPED_TRACE(testing::Message() << "x " << x);
        if (i == 0)
            Press(volumeBar_, x);
        else
            MoveTo(volumeBar_, x);
        EXPECT_NEAR(ThumbCentre(volumeBar_), x, 1) << "the thumb's centre follows the pointer";
        ASSERT_EQ(MessageSpy::seen.size(), i + 1) << "one host update per press or move";
        EXPECT_EQ(MessageSpy::seen.back().wParam, WPARAM(TRUE));
        EXPECT_EQ(MessageSpy::seen.back().lParam, Position(volumeBar_));
        EXPECT_EQ(Position(HostVolumeBar()), Position(volumeBar_));
    }
    EXPECT_EQ(GetCapture(), volumeBar_);
    EXPECT_NE(GetFocus(), volumeBar_) << "the trackbar itself never sees the press";

    // At the channel's very ends the value lies a little beyond the range; both bars clamp it.
    MoveTo(volumeBar_, channel.left);
    EXPECT_LT(MessageSpy::seen.back().lParam, 0);
    EXPECT_EQ(Position(HostVolumeBar()), 0);
    EXPECT_EQ(Position(volumeBar_), 0);
    MoveTo(volumeBar_, channel.right);
    EXPECT_GT(MessageSpy::seen.back().lParam, 1000);
    EXPECT_EQ(Position(HostVolumeBar()), 1000);
    EXPECT_EQ(Position(volumeBar_), 1000);

    size_t updates = MessageSpy::seen.size();
    Release();
    EXPECT_EQ(GetCapture(), nullptr);
    MoveTo(volumeBar_, channel.left + width / 4);
    EXPECT_EQ(MessageSpy::seen.size(), updates) << "nothing more after the release";
    EXPECT_EQ(Position(HostVolumeBar()), 1000);
    EXPECT_EQ(Position(volumeBar_), 1000);
}

TEST_F(Trackbar, SeekBarDropSeeksTheChannel)
{
    Start("");
    PlayKnownTrack();
    RECT channel = TrackbarRect(seekBar_, TBM_GETCHANNELRECT);
    int width = channel.right - channel.left;
    Press(seekBar_, channel.left + width / 5);
    MoveTo(seekBar_, channel.left + width / 2);
    EXPECT_EQ(GetCapture(), seekBar_);
    EXPECT_TRUE(SeekCalls().empty()) << "no seek while the button is held";
    uint64_t dropped = uint64_t(Position(seekBar_));
    Release();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(SeekCalls(), std::vector<std::string>{SeekCall(kStreamStart + dropped * kTrackBytes / 1000)})
        << "the byte under the thumb at " << dropped;

    // Presses at the channel's ends land on the track's first and last byte.
    struct {
        int x;
        LRESULT position;
        uint64_t byte;
    } ends[] = {{channel.right - 1, 1000, kStreamStart + kTrackBytes - 1}, {channel.left, 0, kStreamStart}};
    for (const auto &end : ends) {
        SCOPED_TRACE(testing::Message() << "x " << end.x);
        clearCallLog_();
        Press(seekBar_, end.x);
        EXPECT_EQ(Position(seekBar_), end.position);
        Release();
        EXPECT_EQ(SeekCalls(), std::vector<std::string>{SeekCall(end.byte)});
    }
}

TEST_F(Trackbar, TimerLeavesTheDraggedThumbAndTheTextFollowsIt)
{
    Start("");
    PlayKnownTrack();
    HostTimerTick();
    std::vector<COLORREF> atStart = TimeText();
    RECT channel = TrackbarRect(seekBar_, TBM_GETCHANNELRECT);
    int width = channel.right - channel.left;

    Press(seekBar_, channel.left + width / 3);
    MoveTo(seekBar_, channel.left + width * 3 / 4);
    LRESULT dragged = Position(seekBar_);
    ASSERT_GT(dragged, 600);
    std::vector<COLORREF> underThumb = TimeText();
    EXPECT_NE(underThumb, atStart) << "the drag repaints the time text";
    advance_(30000);
    HostTimerTick();
    EXPECT_EQ(Position(seekBar_), dragged) << "the tick leaves the thumb under the pointer";
    EXPECT_EQ(TimeText(), underThumb) << "and the text with it";

    // Once dropped, the clock stands where the thumb was, and the text reads as it did under the thumb.
    Release();
    HostTimerTick();
    EXPECT_EQ(Position(seekBar_), dragged);
    EXPECT_EQ(TimeText(), underThumb);
}

TEST_F(Trackbar, RightReleaseCancelsASeekDrag)
{
    Start("");
    PlayKnownTrack();
    RECT channel = TrackbarRect(seekBar_, TBM_GETCHANNELRECT);
    int dropX = channel.left + (channel.right - channel.left) * 3 / 4;
    Press(seekBar_, dropX);
    LRESULT dragged = Position(seekBar_);
    ASSERT_GT(dragged, 600);
    ButtonInput(MOUSEEVENTF_RIGHTDOWN);
    Release(MOUSEEVENTF_RIGHTUP);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(SeekCalls().empty());
    advance_(10000);
    HostTimerTick();
    EXPECT_EQ(Position(seekBar_), 50) << "the timer moves the thumb again";
    Release();
    EXPECT_TRUE(SeekCalls().empty()) << "the left release that follows seeks nothing";
}

TEST_F(Trackbar, WheelReachesTheHostsControls)
{
    const WPARAM kForward = MAKEWPARAM(MK_SHIFT, 2 * WHEEL_DELTA);
    const WPARAM kBackward = MAKEWPARAM(MK_SHIFT, -2 * WHEEL_DELTA);
    const LPARAM kPoint = MAKELPARAM(321, 45);
    struct {
        const char *settings;
        int exStyle;  // which of the bar's trackbars turns
        HWND (*hostControl)();
        WPARAM expected;
    } cases[] = {
        {"[setting]\r\nseekrev=1\r\n", 0, HostSeekBar, kBackward},
        {"[setting]\r\nseekrev=0\r\n", 0, HostSeekBar, kForward},
        {"[setting]\r\nseekrev=1\r\n", 1, HostVolumeBar, kForward},
        {"[setting]\r\nseekrev=0\r\n", 1, HostVolumeBar, kForward},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.settings << "trackbar " << c.exStyle);
        Start(c.settings);
        MessageSpy::On(c.hostControl(), WM_MOUSEWHEEL);
        // The wheel reaches the trackbars by message: the bar hands it on from over their texts.
        EXPECT_EQ(SendMessageW(BarTrackbar(c.exStyle), WM_MOUSEWHEEL, kForward, kPoint), 0);
        MessageSpy::Off();
        ASSERT_EQ(MessageSpy::seen.size(), 1u);
        EXPECT_EQ(MessageSpy::seen[0].wParam, c.expected);
        EXPECT_EQ(MessageSpy::seen[0].lParam, kPoint);
        UnloadPlugin();
    }
}

// The trackbar drawn whole into a bitmap, as one paint of it draws it.
ScreenImage PrintedTrackbar(HWND trackbar)
{
    RECT client;
    GetClientRect(trackbar, &client);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    SendMessageW(trackbar, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
    SelectObject(memory, previous);
    ScreenImage image = BitmapImage(screen, bitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

// Near the start the thumb moves by less than a pixel a tick; every frame of it must still show it whole.
TEST_F(Trackbar, SeekThumbIsDrawnWholeAtEveryPosition)
{
    Start("");
    PlayKnownTrack();
    const struct {
        DWORD advanceMs;  // the clock moved on before the tick
        LRESULT position;
    } steps[] = {{0, 0}, {200, 1}, {99800, 500}, {100000, 1000}};
    for (const auto &step : steps) {
        SCOPED_TRACE(testing::Message() << "position " << step.position);
        advance_(step.advanceMs);
        HostTimerTick();
        ASSERT_TRUE(PumpUntilIdle());
        ASSERT_EQ(Position(seekBar_), step.position);
        RECT client, thumb = TrackbarRect(seekBar_, TBM_GETTHUMBRECT);
        GetClientRect(seekBar_, &client);
        ASSERT_TRUE(thumb.left >= 0 && thumb.top >= 0 && thumb.right <= client.right && thumb.bottom <= client.bottom)
            << "the thumb lies inside its trackbar";
        ScreenImage shown = CaptureClient(seekBar_), whole = PrintedTrackbar(seekBar_);
        ASSERT_EQ(shown.width, whole.width);
        ASSERT_EQ(shown.height, whole.height);
        int differing = 0, colours = 0;
        COLORREF first = whole.At(thumb.left, thumb.top);
        for (int y = thumb.top; y < thumb.bottom; ++y) {
            for (int x = thumb.left; x < thumb.right; ++x) {
                differing += shown.At(x, y) != whole.At(x, y);
                colours += whole.At(x, y) != first;
            }
        }
        EXPECT_GT(colours, 0) << "a thumb is drawn in the rectangle at all";
        int differingAnywhere = 0;
        for (size_t p = 0; p < shown.pixels.size(); ++p) differingAnywhere += shown.pixels[p] != whole.pixels[p];
        EXPECT_EQ(differingAnywhere, 0)
            << "pixels of the trackbar that the screen shows otherwise than one whole paint";
        EXPECT_EQ(differing, 0) << "pixels of the thumb rectangle " << thumb.left << ".." << thumb.right
                                << " that the screen shows otherwise than one whole paint";
        // One pixel either side: the column where an older frame's strip would stand.
        for (int x : {int(thumb.left) - 1, int(thumb.right)}) {
            if (x < 0 || x >= client.right) continue;
            for (int y = thumb.top; y < thumb.bottom; ++y)
                EXPECT_EQ(shown.At(x, y), whole.At(x, y)) << "beside the thumb at " << x << ", " << y;
        }
    }
}

// Gives the two edge colours of 3-D elements shades that no background here has, for one scope.
class EdgeColours {
public:
    EdgeColours(COLORREF light, COLORREF dark) : saved_{GetSysColor(kElements[0]), GetSysColor(kElements[1])}
    {
        COLORREF colours[] = {light, dark};
        SetSysColors(2, kElements, colours);
        PumpUntilIdle();
    }
    ~EdgeColours()
    {
        SetSysColors(2, kElements, saved_);
        PumpUntilIdle();
    }

private:
    static constexpr int kElements[2] = {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    COLORREF saved_[2];
};

TEST_F(Trackbar, VolumeBarDrawsTheWedgeAndTheSeekBarItsOwnChannel)
{
    Start("");
    const COLORREF kLight = RGB(255, 0, 255), kDark = RGB(0, 128, 0);
    EdgeColours edges(kLight, kDark);
    HostSetVolume(0);  // the thumb rests at the left, off the wedge's tall end
    ASSERT_TRUE(PumpUntil([&] { return Position(volumeBar_) == 0; }));
    RepaintNow(bar_);
    for (HWND trackbar : {volumeBar_, seekBar_}) {
        bool wedge = trackbar == volumeBar_;
        SCOPED_TRACE(wedge ? "volume bar" : "seek bar");
        RECT channel = TrackbarRect(trackbar, TBM_GETCHANNELRECT);
        RECT thumb = TrackbarRect(trackbar, TBM_GETTHUMBRECT);
        int left = channel.left, right = channel.right - 1, top = thumb.top, bottom = thumb.bottom - 1;
        // Where the wedge's slope falls a quarter of the way along, below the standard channel's rows.
        int x = left + (right - left) / 4;
        int slopeY = bottom - (x - left) * (bottom - top) / (right - left);
        ASSERT_LT(thumb.right, x);
        ASSERT_GE(slopeY - 1, channel.bottom);
        ASSERT_GE(bottom - 2, channel.bottom);

        EXPECT_EQ(ScreenPixel(trackbar, x, bottom) == kLight, wedge) << "bottom edge";
        EXPECT_EQ(ScreenPixel(trackbar, right, bottom - 2) == kLight, wedge) << "right edge";
        bool slope = false;
        for (int y = slopeY - 1; y <= slopeY + 1; ++y) slope |= ScreenPixel(trackbar, x, y) == kDark;
        EXPECT_EQ(slope, wedge) << "slope near y " << slopeY;
        COLORREF background = ScreenPixel(trackbar, x, top);
        EXPECT_EQ(ScreenPixel(trackbar, x, channel.top) != background, !wedge) << "the standard channel";
    }
    // Beside the volume bar, the bar's own surface shows the same background as the trackbar.
    RECT volume = ChildRect(volumeBar_, bar_);
    EXPECT_EQ(ScreenPixel(volumeBar_, 1, 1), ScreenPixel(bar_, volume.left - 1, volume.top + 1));
}

}  // namespace
