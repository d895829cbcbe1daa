#include "common/subclass.h"

struct SubclassRecord {
    HWND window;
    WNDPROC proc;
    // Points at the caller's variable, which must stay valid and unchanged until RestoreSubclasses
    // reads it.
    WNDPROC *previous;
};

// Three of the bar's own windows are subclassed per bar.
const int kMaxSubclasses = 16;
static SubclassRecord Installed[kMaxSubclasses];
static int InstalledCount;

// Nothing is installed that could not be undone.
bool InstallSubclass(HWND window, WNDPROC proc, WNDPROC *previous)
{
    if (!window || InstalledCount == kMaxSubclasses) return false;
    *previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
    Installed[InstalledCount++] = SubclassRecord{window, proc, previous};
    return true;
}

void RestoreSubclasses()
{
    while (InstalledCount > 0) {
        const SubclassRecord &record = Installed[--InstalledCount];
        if (!IsWindow(record.window)) continue;
        // Another procedure installed on top is left in place. With two of our own on one window,
        // undoing the later one first makes the earlier record match.
        if (GetWindowLongPtrW(record.window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(record.proc)) continue;
        SetWindowLongPtrW(record.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*record.previous));
    }
}
