// How the plug-in asks the host player for state, windows and texts.
#pragma once
#include <windows.h>
#include <stdint.h>

const UINT kHostQueryMessage = WM_USER + 2;
const UINT kHostServiceMessage = WM_USER + 88;

enum HostQueryCode : WPARAM {
    kQueryPlayState = 104,
    kQueryPositionSeconds = 105,
    kQueryLengthSeconds = 106,
    kQueryWindow = 108,
    kQueryMenu = 110,
};

enum HostWindowCode : LPARAM {
    kWindowFont = 102,
    kWindowSeekBar = 104,
    kWindowVolumeBar = 107,
    kWindowRebar = 109,
};

enum HostServiceCode : WPARAM {
    kServiceStreamQuery = 108,
    kServiceChannelNotice = 503,
};

enum HostTextId : WPARAM {
    kTextTrackPath = 204,
    kTextLine2 = 205,
    kTextLine3 = 206,
    kTextLine1 = 207,
};

// The host's stream-query table: entry 3 looks a track path up, entry 4 releases the record.
struct HostStreamQueryTable {
    void *unused[3];
    void *(WINAPI *lookUp)(const wchar_t *path);
    void(WINAPI *release)(void *record);
};

const size_t kStreamRecordStartOffset = 1048;
const size_t kStreamRecordLengthOffset = 1056;

// Play states in which there is nothing to show.
inline bool IsIdlePlayState(LRESULT state) { return state == 0 || state == 2; }

LRESULT HostQuery(HWND host, WPARAM code, LPARAM arg);
HWND HostWindowQuery(HWND host, LPARAM windowCode);
// The host sets the text through a hidden STATIC window; the buffer is emptied first.
void HostTextQuery(HWND host, WPARAM id, wchar_t *buffer, int capacity);
HostStreamQueryTable *HostStreamQuery(HWND host);
