// How the plug-in asks the host player for state, windows and texts.
#pragma once
#include <windows.h>

#include "interface/host_interface.h"

LRESULT HostQuery(HWND host, WPARAM code, LPARAM arg);
HWND HostWindowQuery(HWND host, LPARAM windowCode);
// The host sets the text through one hidden window of the band's own class, the
// carrier, which keeps the text itself; made at the start (event 0) and destroyed
// at the end (event 1), it is emptied before each query. The buffer is emptied
// first, so it stays empty while there is no carrier.
const wchar_t kTextCarrierClassName[] = L"VarnuTextCarrier";
void CreateTextCarrier();
void DestroyTextCarrier();
void HostTextQuery(HWND host, WPARAM id, wchar_t *buffer, int capacity);
HostStreamQueryTable *HostStreamQuery(HWND host);
