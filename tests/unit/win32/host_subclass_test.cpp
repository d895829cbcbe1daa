// The plug-in's handlers leave the host's windows in any order: whatever
// another module installed on a window afterwards keeps seeing its messages,
// and so does the window's own procedure.
#include "common/host_subclass.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

namespace {

const wchar_t kHostClass[] = L"VarnuHostSubclassTest";
const UINT kProbe = WM_APP + 7;
const LRESULT kHostAnswer = 77;
const UINT_PTR kForeignId = 1;

int HostSeen, HandlerSeen, ForeignSeen;
WNDPROC ForeignPrevious;

LRESULT CALLBACK HostOwnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kProbe) return DefWindowProcW(window, message, wParam, lParam);
    ++HostSeen;
    return kHostAnswer;
}

LRESULT CALLBACK Handler(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kProbe) ++HandlerSeen;
    return DefSubclassProc(window, message, wParam, lParam);
}

// Another plug-in's subclass, by replacing the window's procedure.
LRESULT CALLBACK ForeignProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kProbe) ++ForeignSeen;
    return CallWindowProcW(ForeignPrevious, window, message, wParam, lParam);
}

// Another plug-in's subclass through comctl32.
LRESULT CALLBACK ForeignChainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == kProbe) ++ForeignSeen;
    return DefSubclassProc(window, message, wParam, lParam);
}

class HostSubclass : public testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = HostOwnProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kHostClass;
        RegisterClassW(&windowClass);  // the class stays registered from the first case on
        window_ = CreateWindowExW(0, kHostClass, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr),
                                  nullptr);
        ASSERT_NE(window_, nullptr);
        hostProc_ = GetWindowLongPtrW(window_, GWLP_WNDPROC);
        HostSeen = HandlerSeen = ForeignSeen = 0;
        ASSERT_TRUE(InstallHostSubclass(window_, Handler));
        ASSERT_EQ(Probe(), kHostAnswer);
        ASSERT_EQ(HandlerSeen, 1);
    }
    void TearDown() override
    {
        RemoveHostSubclasses();
        DestroyWindow(window_);
    }
    LRESULT Probe() { return SendMessageW(window_, kProbe, 0, 0); }
    LONG_PTR Procedure() { return GetWindowLongPtrW(window_, GWLP_WNDPROC); }
    HWND window_ = nullptr;
    LONG_PTR hostProc_ = 0;
};

TEST_F(HostSubclass, AloneItGivesTheWindowItsOwnProcedureBack)
{
    EXPECT_NE(Procedure(), hostProc_);
    RemoveHostSubclasses();
    EXPECT_EQ(Procedure(), hostProc_);
    EXPECT_EQ(Probe(), kHostAnswer);
    EXPECT_EQ(HandlerSeen, 1);
    EXPECT_EQ(HostSeen, 2);
}

TEST_F(HostSubclass, AReplacedProcedureOnTopKeepsItsMessages)
{
    ForeignPrevious = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window_, GWLP_WNDPROC, LONG_PTR(ForeignProc)));
    RemoveHostSubclasses();
    EXPECT_EQ(Procedure(), LONG_PTR(ForeignProc)) << "the other module's procedure stays on top";
    EXPECT_EQ(Probe(), kHostAnswer);
    EXPECT_EQ(ForeignSeen, 1);
    EXPECT_EQ(HostSeen, 2);
    EXPECT_EQ(HandlerSeen, 1) << "the plug-in's handler has left";

    // The other module leaves the old way, and the window still works.
    SetWindowLongPtrW(window_, GWLP_WNDPROC, LONG_PTR(ForeignPrevious));
    EXPECT_EQ(Probe(), kHostAnswer);
    EXPECT_EQ(HostSeen, 3);
    EXPECT_EQ(ForeignSeen, 1);
    EXPECT_EQ(HandlerSeen, 1);
}

TEST_F(HostSubclass, AReplacedProcedureThatLeftFirstLeavesTheWindowClean)
{
    ForeignPrevious = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window_, GWLP_WNDPROC, LONG_PTR(ForeignProc)));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, LONG_PTR(ForeignPrevious));
    RemoveHostSubclasses();
    EXPECT_EQ(Procedure(), hostProc_);
}

TEST_F(HostSubclass, ChainedSubclassesLeaveInEitherOrder)
{
    ASSERT_TRUE(SetWindowSubclass(window_, ForeignChainProc, kForeignId, 0));
    RemoveHostSubclasses();
    EXPECT_EQ(Probe(), kHostAnswer);
    EXPECT_EQ(ForeignSeen, 1);
    EXPECT_EQ(HandlerSeen, 1);
    ASSERT_TRUE(RemoveWindowSubclass(window_, ForeignChainProc, kForeignId));
    EXPECT_EQ(Procedure(), hostProc_);
    EXPECT_EQ(Probe(), kHostAnswer);
    EXPECT_EQ(HostSeen, 3);

    // The other way round: the other module's entry leaves first.
    ASSERT_TRUE(InstallHostSubclass(window_, Handler));
    ASSERT_TRUE(SetWindowSubclass(window_, ForeignChainProc, kForeignId, 0));
    ASSERT_TRUE(RemoveWindowSubclass(window_, ForeignChainProc, kForeignId));
    EXPECT_EQ(Probe(), kHostAnswer);
    EXPECT_EQ(HandlerSeen, 2);
    RemoveHostSubclasses();
    EXPECT_EQ(Procedure(), hostProc_);
    EXPECT_EQ(Probe(), kHostAnswer);
    EXPECT_EQ(HostSeen, 5);
    EXPECT_EQ(HandlerSeen, 2);
    EXPECT_EQ(ForeignSeen, 1);
}

TEST_F(HostSubclass, ANullWindowIsRefused)
{
    EXPECT_FALSE(InstallHostSubclass(nullptr, Handler));
}

}  // namespace
