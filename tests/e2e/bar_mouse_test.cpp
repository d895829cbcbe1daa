// The mouse on the bar's own surface.
#include <gtest/gtest.h>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

struct SpiedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Records the messages of interest on one window; swallows the ones asked to.
struct Spy {
    static std::vector<SpiedMessage> seen;
    // Each spied window with the procedure it had before, the newest last.
    static std::vector<std::pair<HWND, WNDPROC>> previous;
    static UINT watched;
    static bool swallow;

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        WNDPROC prev = nullptr;
        for (auto &p : previous)
            if (p.first == window) prev = p.second;
        if (message == watched) {
            seen.push_back({window, message, wParam, lParam});
            // The window's own procedure does not see a swallowed message, so its usual effect
            // does not happen.
            if (swallow) return 0;
        }
        return CallWindowProcW(prev, window, message, wParam, lParam);
    }
    // Off must come before the same window is spied on again: Proc would otherwise be stored as
    // its own predecessor and call itself without end. The watched message and the swallow flag
    // are shared by all spied windows.
    static void On(HWND window, UINT message, bool swallowIt)
    {
        watched = message;
        swallow = swallowIt;
        seen.clear();
        previous.push_back(
            {window, reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, LONG_PTR(Proc)))});
    }
    static void Off()
    {
        // Undone newest first, the reverse of the order in which the procedures were put in. With
        // an empty list nothing happens, so TearDown may call this after a test already has.
        for (auto it = previous.rbegin(); it != previous.rend(); ++it)
            SetWindowLongPtrW(it->first, GWLP_WNDPROC, LONG_PTR(it->second));
        previous.clear();
    }
};
std::vector<SpiedMessage> Spy::seen;
std::vector<std::pair<HWND, WNDPROC>> Spy::previous;
UINT Spy::watched;
bool Spy::swallow;

class BarMouse : public PluginCase {
protected:
    void SetUp() override
    {
        // The points used in the tests fit the default layout with its height of 100, so no saved
        // settings may remain.
        RemoveSettings();
        ASSERT_TRUE(LoadPlugin());
        bar_ = BarWindowOfBand();
    }
    void TearDown() override
    {
        // Runs before the base class cleans up, and also when a failed ASSERT has left a test with
        // its spy still in place.
        Spy::Off();
        PluginCase::TearDown();
    }
    // A wheel turn at a point of the bar's client area (the message carries screen coordinates).
    void Wheel(int x, int y, short delta, WORD keys)
    {
        POINT p = {x, y};
        ClientToScreen(bar_, &p);
        // The keys go into the low word and the delta into the high word, where a turn of -120
        // keeps its sign as a 16-bit value.
        SendMessageW(bar_, WM_MOUSEWHEEL, MAKEWPARAM(keys, delta), MAKELPARAM(p.x, p.y));
        PumpUntilIdle();
    }
    HWND bar_ = nullptr;
};

TEST_F(BarMouse, CtrlWheelOverTheTextRowsResizesTheBand)
{
    Wheel(200, 10, WHEEL_DELTA, MK_CONTROL);
    EXPECT_EQ(BandHeight(), 110u);
    Wheel(200, 30, -WHEEL_DELTA, MK_CONTROL);
    EXPECT_EQ(BandHeight(), 100u);
    Wheel(200, 50, WHEEL_DELTA, 0);
    EXPECT_EQ(BandHeight(), 100u) << "without Ctrl nothing happens";
}

// A band that shrinks under a resting pointer brings the volume or time text under
// it: Ctrl + wheel resizes there too, and moves neither the volume nor the seek bar.
TEST_F(BarMouse, CtrlWheelOverTheVolumeAndTimeTextsResizesTheBand)
{
    const struct {
        int x, y;
        HWND (*bar)();
    } cases[] = {
        {150, 70, [] { return BarTrackbar(1); }},
        {150, 90, [] { return BarTrackbar(0); }},
    };
    for (const auto &c : cases) {
        Spy::On(c.bar(), WM_MOUSEWHEEL, true);
        Wheel(c.x, c.y, -WHEEL_DELTA, MK_CONTROL);
        EXPECT_EQ(BandHeight(), 90u) << c.x << ", " << c.y;
        EXPECT_TRUE(Spy::seen.empty()) << c.x << ", " << c.y;
        Spy::Off();
        SendMessageW(bar_, WM_COMMAND, kCommandGrow, 0);
        PumpUntilIdle();
    }
}

TEST_F(BarMouse, WheelOverTheTextsReachesTheirBars)
{
    struct {
        int x, y;
        // A function rather than a handle, so the trackbar is looked up when its case runs.
        HWND (*target)();
    } cases[] = {
        {150, 70, [] { return BarTrackbar(1); }},
        {150, 90, [] { return BarTrackbar(0); }},
    };
    for (const auto &c : cases) {
        HWND target = c.target();
        // Swallowed, so the turn does not move the volume or seek bar.
        Spy::On(target, WM_MOUSEWHEEL, true);
        // Shift has to arrive unchanged together with the delta, which shows that the bar passes
        // on the whole wParam.
        Wheel(c.x, c.y, -WHEEL_DELTA, MK_SHIFT);
        ASSERT_EQ(Spy::seen.size(), 1u) << c.x << ", " << c.y;
        EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(Spy::seen[0].wParam), -WHEEL_DELTA);
        EXPECT_EQ(GET_KEYSTATE_WPARAM(Spy::seen[0].wParam), MK_SHIFT);
        Spy::Off();
    }
}

TEST_F(BarMouse, RightClickOutsideTheTextRowsGoesToTheRebar)
{
    struct {
        int x, y;
    } points[] = {{150, 70}, {150, 90}, {105, 10}};
    for (const auto &p : points) {
        Spy::On(HostRebar(), WM_RBUTTONUP, true);
        SendMessageW(bar_, WM_RBUTTONUP, MK_SHIFT, MAKELPARAM(p.x, p.y));
        ASSERT_EQ(Spy::seen.size(), 1u) << p.x << ", " << p.y;
        EXPECT_EQ(Spy::seen[0].wParam, WPARAM(MK_SHIFT));
        EXPECT_EQ(Spy::seen[0].lParam, MAKELPARAM(p.x, p.y)) << "the point stays in bar coordinates";
        Spy::Off();
    }
}

TEST_F(BarMouse, RightClickOverATextRowOpensTheMenu)
{
    Spy::On(HostRebar(), WM_RBUTTONUP, true);
    EXPECT_TRUE(MessageOpensMenu(bar_, WM_RBUTTONUP, 0, MAKELPARAM(200, 45)));
    // The bar opened its own menu and passed nothing on to the rebar.
    EXPECT_TRUE(Spy::seen.empty());
}

TEST_F(BarMouse, PressDragsAndDoubleClickMaximisesTheHost)
{
    // Must be swallowed: a caption press that reached the host would start the system's move loop,
    // which holds the thread until the button is released.
    Spy::On(HostMainWindow(), WM_NCLBUTTONDOWN, true);
    SendMessageW(bar_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(105, 70));
    ASSERT_EQ(Spy::seen.size(), 1u);
    EXPECT_EQ(Spy::seen[0].wParam, WPARAM(HTCAPTION));
    Spy::Off();

    SendMessageW(bar_, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(105, 70));
    EXPECT_TRUE(IsZoomed(HostMainWindow()));
    // The same double click on a maximised host restores it.
    SendMessageW(bar_, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(105, 70));
    EXPECT_FALSE(IsZoomed(HostMainWindow()));
    PumpUntilIdle();
}

}  // namespace
