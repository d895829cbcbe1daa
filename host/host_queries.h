// The answers of the host's main window to a plug-in's questions.
#pragma once
#include <windows.h>

const UINT kHostQueryMessage = WM_USER + 2;
const UINT kHostServiceMessage = WM_USER + 88;
const WPARAM kServiceChannelNotice = 503;

// WM_USER+2: wParam code, lParam argument.
LRESULT HostAnswerQuery(WPARAM code, LPARAM arg);
// WM_USER+88: the stream-query table and the track texts.
LRESULT HostAnswerService(WPARAM code, LPARAM arg);
