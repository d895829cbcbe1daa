// Subclasses of the host's own windows, kept in comctl32's subclass chain so
// that the plug-in can leave each window whatever another module installed on
// it afterwards. Owner of the record of these installations: host_subclass.cpp,
// filled while the bar is made and emptied at the end event.
#pragma once
#include <windows.h>

// Puts handler into window's chain; the handler passes messages on with
// DefSubclassProc. False, with nothing installed, when the window is null,
// the record is full or comctl32 refuses.
bool InstallHostSubclass(HWND window, WNDPROC handler);
// Takes every handler out of its window's chain. Where a procedure outside
// comctl32's chain now sits on top, taking the last entry out would drop that
// procedure as well, so the entry stays as a bare pass-on and this DLL stays
// loaded for the rest of the process: no window can reach freed code.
void RemoveHostSubclasses();
