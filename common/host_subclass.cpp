#include "common/host_subclass.h"

#include <commctrl.h>

#include "common/module_pin.h"

struct HostSubclassRecord {
    HWND window;
    WNDPROC handler;
};

// Three host windows are subclassed per bar.
const int kMaxHostSubclasses = 8;
static HostSubclassRecord Installed[kMaxHostSubclasses];
static int InstalledCount;
// What a window's procedure becomes when comctl32 starts a chain on it; 0 until seen.
static LONG_PTR ChainProcedure;

// The reference data is the handler, or 0 where a handler has left but its entry had to stay.
static LRESULT CALLBACK HostSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR handler)
{
    if (!handler) return DefSubclassProc(window, message, wParam, lParam);
    return reinterpret_cast<WNDPROC>(handler)(window, message, wParam, lParam);
}

// Read as comctl32 writes it, so that its procedure is recognised on an ANSI window too.
static LONG_PTR WindowProcedure(HWND window)
{
    return IsWindowUnicode(window) ? GetWindowLongPtrW(window, GWLP_WNDPROC) : GetWindowLongPtrA(window, GWLP_WNDPROC);
}

static UINT_PTR EntryId(WNDPROC handler)
{
    return reinterpret_cast<UINT_PTR>(handler);
}

bool InstallHostSubclass(HWND window, WNDPROC handler)
{
    if (!window || InstalledCount == kMaxHostSubclasses) return false;
    LONG_PTR before = WindowProcedure(window);
    if (!SetWindowSubclass(window, HostSubclassProc, EntryId(handler), reinterpret_cast<DWORD_PTR>(handler)))
        return false;
    LONG_PTR after = WindowProcedure(window);
    if (after != before) ChainProcedure = after;
    Installed[InstalledCount++] = HostSubclassRecord{window, handler};
    return true;
}

// comctl32 puts the window's first procedure back when its chain empties,
// whatever procedure sits on top; that is safe only while its own is on top.
static void RemoveHostSubclass(const HostSubclassRecord &record)
{
    DWORD_PTR handler = 0;
    if (!GetWindowSubclass(record.window, HostSubclassProc, EntryId(record.handler), &handler)) return;
    if (ChainProcedure && WindowProcedure(record.window) == ChainProcedure) {
        RemoveWindowSubclass(record.window, HostSubclassProc, EntryId(record.handler));
        return;
    }
    SetWindowSubclass(record.window, HostSubclassProc, EntryId(record.handler), 0);
    PinThisModule();
}

void RemoveHostSubclasses()
{
    while (InstalledCount > 0) RemoveHostSubclass(Installed[--InstalledCount]);
}
