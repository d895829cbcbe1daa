// Asking the host for a text through the one carrier window.
#include <gtest/gtest.h>
#include <string>

#include "link/host_query.h"

namespace {

// Refuses every window the thread tries to make.
LRESULT CALLBACK RefuseWindows(int code, WPARAM wParam, LPARAM lParam)
{
    return code == HCBT_CREATEWND ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
}

// A host that answers only the first line's query, and counts the carriers it is handed.
HWND LastCarrier;
int DistinctCarriers;

LRESULT CALLBACK FirstLineHostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kHostServiceMessage) return DefWindowProcW(window, message, wParam, lParam);
    HWND carrier = reinterpret_cast<HWND>(lParam);
    if (carrier != LastCarrier) ++DistinctCarriers;
    LastCarrier = carrier;
    if (wParam == kTextLine1) SetWindowTextW(carrier, L"first line");
    return 0;
}

TEST(HostTextQuery, EmptiesTheBufferWhenNoCarrierCanBeMade)
{
    HWND host = CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseWindows, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    CreateTextCarrier();
    UnhookWindowsHookEx(hook);
    wchar_t buffer[16] = L"old title";
    HostTextQuery(host, kTextLine1, buffer, 16);
    DestroyTextCarrier();
    DestroyWindow(host);
    EXPECT_STREQ(buffer, L"");
}

TEST(HostTextQuery, OneCarrierEmptiedBeforeEachQuery)
{
    HWND host = CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    SetWindowLongPtrW(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FirstLineHostProc));
    LastCarrier = nullptr;
    DistinctCarriers = 0;
    CreateTextCarrier();
    wchar_t first[16] = L"", second[16] = L"old title";
    HostTextQuery(host, kTextLine1, first, 16);
    HostTextQuery(host, kTextLine2, second, 16);
    DestroyTextCarrier();
    DestroyWindow(host);
    EXPECT_STREQ(first, L"first line");
    EXPECT_STREQ(second, L"") << "the first answer stays on the carrier";
    EXPECT_EQ(DistinctCarriers, 1);
    EXPECT_FALSE(IsWindow(LastCarrier)) << "the carrier goes at the end";
}

// The carrier keeps a text as a window keeps its own: whole for whoever reads it
// back, cut only to the buffer of the query.
bool ReadBackWhole;

LRESULT CALLBACK LongPathHostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kHostServiceMessage) return DefWindowProcW(window, message, wParam, lParam);
    HWND carrier = reinterpret_cast<HWND>(lParam);
    std::wstring path = L"C:\\" + std::wstring(600, L'x');
    SetWindowTextW(carrier, path.c_str());
    wchar_t readBack[700] = L"";
    GetWindowTextW(carrier, readBack, 700);
    ReadBackWhole = readBack == path && GetWindowTextLengthW(carrier) == int(path.size());
    return 0;
}

TEST(HostTextQuery, TheCarrierKeepsATextAsAWindowDoes)
{
    HWND host = CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    SetWindowLongPtrW(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LongPathHostProc));
    ReadBackWhole = false;
    CreateTextCarrier();
    wchar_t path[520] = L"";
    HostTextQuery(host, kTextTrackPath, path, 520);
    DestroyTextCarrier();
    DestroyWindow(host);
    EXPECT_TRUE(ReadBackWhole) << "the host reads back what it set";
    EXPECT_EQ(std::wstring(path), L"C:\\" + std::wstring(516, L'x')) << "cut to the buffer, ended within it";
}

}  // namespace
