// The event procedure through which the host drives the plug-in.
#pragma once
#include <windows.h>

enum PluginEvent : UINT {
    kEventStart = 0,
    kEventEnd = 1,
    kEventNewTrack = 2,
    kEventStateChange = 3,
    kEventIdle = 4,
    kEventBandId = 5,
    kEventSaveBand = 6,
};

struct TBPluginInfo {
    int firstWord;
    INT_PTR(WINAPI *proc)(HWND host, UINT event, INT_PTR value, int *out);
};

INT_PTR WINAPI TBPluginProc(HWND host, UINT event, INT_PTR value, int *out);
