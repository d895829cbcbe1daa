// The answers of the host's main window to a plug-in's questions.
#pragma once
#include <windows.h>

#include "interface/host_interface.h"

// WM_USER+2: wParam code, lParam argument.
LRESULT HostAnswerQuery(WPARAM code, LPARAM arg);
// WM_USER+88: the stream-query table and the track texts.
LRESULT HostAnswerService(WPARAM code, LPARAM arg);
