// What passes between the host player and a band plug-in: the export and its
// events, the band record, the query and service messages with their codes,
// the stream-query table and its record, the menu and timer the plug-in hooks.
// The plug-in and the stand-in host both speak through this header.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <stddef.h>

#include "interface/position_scale.h"

// The plug-in's one export, by name, and the record it answers.
const char kPluginInfoExport[] = "GetTBPluginInfo";

typedef INT_PTR(WINAPI *TBPluginEventProc)(HWND host, UINT event, INT_PTR value, int *out);

struct TBPluginInfo {
    int firstWord;
    TBPluginEventProc proc;
};

typedef TBPluginInfo *(*GetTBPluginInfoProc)();

enum PluginEvent : UINT {
    kEventStart = 0,  // value: the host's REBARBANDINFOW; *out: the band's index
    kEventEnd = 1,
    kEventNewTrack = 2,
    kEventStateChange = 3,
    kEventIdle = 4,
    kEventBandId = 5,  // value: the band's id
    kEventSaveBand = 6,
};

// The part of REBARBANDINFOW the host hands over at start: up to cxHeader, 80 bytes.
const UINT kBandInfoSize = CCSIZEOF_STRUCT(REBARBANDINFOW, cxHeader);

const UINT kHostQueryMessage = WM_USER + 2;
const UINT kHostServiceMessage = WM_USER + 88;

// WM_USER+2: wParam the code, lParam its argument.
enum HostQueryCode : WPARAM {
    kQueryPlayState = 104,
    kQueryPositionSeconds = 105,
    kQueryLengthSeconds = 106,
    kQueryWindow = 108,  // lParam: a HostWindowCode
    kQueryMenu = 110,
};

enum HostWindowCode : LPARAM {
    kWindowFont = 102,
    kWindowSeekBar = 104,
    kWindowVolumeBar = 107,
    kWindowRebar = 109,
};

// WM_USER+88: wParam the code, lParam its argument.
enum HostServiceCode : WPARAM {
    kServiceStreamQuery = 108,    // lParam 0: answers the HostStreamQueryTable
    kServiceChannelNotice = 503,  // sent by the host, lParam: the channel now playing
};

// WM_USER+88 codes that set a text into the window given in lParam.
enum HostTextId : WPARAM {
    kTextTrackPath = 204,
    kTextLine2 = 205,
    kTextLine3 = 206,
    kTextLine1 = 207,
};

enum HostPlayState : LRESULT {
    kPlayStateStopped = 0,
    kPlayStatePlaying = 1,
    kPlayStateNoTrack = 2,
};

// Play states in which there is nothing to show.
inline bool IsIdlePlayState(LRESULT state)
{
    return state == kPlayStateStopped || state == kPlayStateNoTrack;
}

// The host's stream-query table: entry 3 looks a track path up (UTF-16, as text
// 204 gave it) and answers a record or null; entry 4 releases the record.
struct HostStreamQueryTable {
    void *(WINAPI *unused[3])();
    void *(WINAPI *lookUp)(const wchar_t *path);
    void(WINAPI *release)(void *record);
};

// Where the track lies in the host's channel: unsigned 64-bit byte counts in the record.
const size_t kStreamRecordStartOffset = 1048;
const size_t kStreamRecordLengthOffset = 1056;

// The host's timer that drives the playback display.
const UINT_PTR kHostTimerId = 200;
// The host's menu item before which the band's item goes, and the band's item.
const UINT kHostMenuAnchorCommand = 40175;
const UINT kBandMenuCommand = 60460;
// Broadcast by the host when a net radio's title changes.
const wchar_t kNetRadioTitleMessageName[] = L"OrvuneNetRadioTitleChange";
