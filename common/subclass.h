// Window-procedure replacement with a record of every installation, so that
// the plug-in can hand the host's windows back before the DLL is unloaded.
#pragma once
#include <windows.h>

// Replaces window's procedure with proc and keeps the old one in *previous;
// false, with nothing replaced, when the window is null or the record is full.
bool InstallSubclass(HWND window, WNDPROC proc, WNDPROC *previous);
// In reverse order of installation, puts the previous procedure back on every
// window that still carries the plug-in's procedure; forgets all installations.
void RestoreSubclasses();
