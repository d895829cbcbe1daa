#include "tests/e2e/mouse_input.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

void WaitForPointerAt(POINT screen)
{
    EXPECT_TRUE(PumpUntil([&] {
        POINT at;
        return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y && QueueIdle();
    })) << "the pointer reaches "
        << screen.x << ", " << screen.y;
}

void MoveInput(POINT screen)
{
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = (screen.x * 65536 + width - 1) / width;
    input.mi.dy = (screen.y * 65536 + height - 1) / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
    WaitForPointerAt(screen);
}

// The button a mouse-input flag presses or releases.
struct ButtonFlag {
    DWORD flag;
    int key;
    bool down;
};
const ButtonFlag kButtonFlags[] = {
    {MOUSEEVENTF_LEFTDOWN, VK_LBUTTON, true},
    {MOUSEEVENTF_LEFTUP, VK_LBUTTON, false},
    {MOUSEEVENTF_RIGHTDOWN, VK_RBUTTON, true},
    {MOUSEEVENTF_RIGHTUP, VK_RBUTTON, false},
};

void ButtonInput(DWORD button)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = button;
    SendInput(1, &input, sizeof input);
    // The thread's key state changes as it takes the button's message from its queue.
    for (const ButtonFlag &b : kButtonFlags) {
        if (b.flag != button) continue;
        EXPECT_TRUE(PumpUntil([&] { return (GetKeyState(b.key) < 0) == b.down && QueueIdle(); }))
            << "the button message of flag " << button << " is taken";
    }
}

static RECT ThumbRect(HWND trackbar)
{
    RECT thumb = {};
    SendMessageW(trackbar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return thumb;
}

POINT OnTrackbar(HWND trackbar, int x)
{
    RECT thumb = ThumbRect(trackbar);
    POINT p = {x, (thumb.top + thumb.bottom) / 2};
    ClientToScreen(trackbar, &p);
    return p;
}

POINT OnThumb(HWND trackbar)
{
    RECT thumb = ThumbRect(trackbar);
    return OnTrackbar(trackbar, (thumb.left + thumb.right) / 2);
}

void LetGoOfTheMouse()
{
    if (GetCapture()) ReleaseCapture();
    ParkCursorAwayFromHost();
    PumpUntilIdle();
    if (GetAsyncKeyState(VK_LBUTTON) < 0) ButtonInput(MOUSEEVENTF_LEFTUP);
    if (GetAsyncKeyState(VK_RBUTTON) < 0) ButtonInput(MOUSEEVENTF_RIGHTUP);
}
