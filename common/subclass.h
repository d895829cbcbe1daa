// Window-procedure replacement for the plug-in's own child windows, with a
// record of every installation, so that each can be handed back before the DLL
// is unloaded. The host's windows go through host_subclass.h instead.
#pragma once
#include <windows.h>

// Replaces window's procedure with proc and keeps the old one in *previous;
// false, with nothing replaced, when the window is null or the record is full.
bool InstallSubclass(HWND window, WNDPROC proc, WNDPROC *previous);
// In reverse order of installation, puts the previous procedure back on every
// window that still carries the plug-in's procedure; forgets all installations.
void RestoreSubclasses();
