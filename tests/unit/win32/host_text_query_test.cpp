// Asking the host for a text when the carrier window cannot be made.
#include <gtest/gtest.h>

#include "link/host_query.h"

namespace {

// Refuses every window the thread tries to make.
LRESULT CALLBACK RefuseWindows(int code, WPARAM wParam, LPARAM lParam)
{
    return code == HCBT_CREATEWND ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(HostTextQuery, EmptiesTheBufferWhenNoCarrierCanBeMade)
{
    HWND host = CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseWindows, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    wchar_t buffer[16] = L"old title";
    HostTextQuery(host, kTextLine1, buffer, 16);
    UnhookWindowsHookEx(hook);
    DestroyWindow(host);
    EXPECT_STREQ(buffer, L"");
}

}  // namespace
