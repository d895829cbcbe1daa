// Subclassing keeps a record of every window it changes, and changes none it cannot record.
#include "common/subclass.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Goes straight to DefWindowProcW rather than to the procedure it replaced, which is enough here
// because the tests only look at which procedure is installed.
LRESULT CALLBACK PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(Subclass, EveryInstalledProcedureIsRestoredEvenPastTheRecordsRoom)
{
    const int kWindows = 20;  // more than the record holds
    std::vector<HWND> windows;
    // Sized up front, so the address of previous[i] given to InstallSubclass stays valid through
    // the loop.
    std::vector<WNDPROC> originals(kWindows), previous(kWindows);
    for (int i = 0; i < kWindows; ++i) {
        windows.push_back(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
        ASSERT_NE(windows.back(), nullptr);
        originals[i] = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(windows[i], GWLP_WNDPROC));
        // The result is not checked, because an install may be refused once the record is full. A
        // refused window must still have its original procedure, so the comparison below holds for
        // both outcomes.
        InstallSubclass(windows[i], PassOn, &previous[i]);
    }
    RestoreSubclasses();
    for (int i = 0; i < kWindows; ++i) {
        EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(windows[i], GWLP_WNDPROC)), originals[i])
            << "window " << i << " keeps a procedure that was never recorded";
        DestroyWindow(windows[i]);
    }
}

TEST(Subclass, ANullWindowIsRefused)
{
    WNDPROC previous = nullptr;
    EXPECT_FALSE(InstallSubclass(nullptr, PassOn, &previous));
    EXPECT_EQ(previous, nullptr);
}

}  // namespace
