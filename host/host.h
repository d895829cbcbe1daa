// The stand-in host player as a library: the main window with its menu, rebar,
// volume and seek trackbars and font window; the query and service messages a
// band plug-in speaks to; plug-in loading and the event lifecycle; a playlist
// played on the bass.dll stand-in's clock. The player program and the
// end-to-end tests are two front ends of it.
#pragma once
#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

struct HostTrack {
    std::wstring path;            // a file, "archive.zip/entry", or a URL (contains "://")
    std::wstring title;           // text 207
    std::wstring artist;          // text 205
    std::wstring album;           // text 206
    int lengthSeconds = 180;      // query 106; 0 for a stream without end
    bool hasStreamRecord = true;  // the stream query answers a record for this path
    uint64_t streamStart = 0;     // the record's start in the channel, bytes
};

struct HostOptions {
    int x = 0, y = 0, width = 640, height = 300;
    UINT timerPeriodMs = 250;  // timer 200; 0 = never set (tests send WM_TIMER themselves)
    bool loadBass = true;      // load bass.dll from beside the executable at start
};

// What passed through the host, for tests to look at.
struct HostLog {
    int textQueries[4];           // ids 204..207 asked through WM_USER+88
    int streamLookups;            // calls of stream-query entry 3
    std::wstring lastLookupPath;  // the path of the last lookup
    int recordsOutstanding;       // records handed out and not yet released
    int command60460Seen;         // WM_COMMAND 60460 reaching the host's own procedure
    int userQueries[11];          // WM_USER+2 codes 100..110 asked
};

// The interface's play states (query 104), and the host's own pause, which has art to show.
enum HostPlayStateCode { kHostStopped = 0, kHostPlaying = 1, kHostNoTrack = 2, kHostPaused = 3 };

// Window and controls; false when the window class or window cannot be made.
// One window per process: a second call while it stands answers true.
bool HostCreate(HINSTANCE instance, const HostOptions &options);
// Event 1 to the plug-ins, the window destroyed, then their DLLs freed.
void HostDestroy();
HWND HostMainWindow();
HWND HostRebar();
HWND HostVolumeBar();
HWND HostSeekBar();
HWND HostFontWindow();
HMENU HostMenu();

// Plug-ins: every tb_*.dll in folder, each given event 0, its band inserted at
// the index it asked for, then event 5 with the band id. Answers the count.
int HostLoadPlugins(const wchar_t *folder);
bool HostLoadPlugin(const wchar_t *dllPath);
// Event 6 to every plug-in (the host saves its layout).
void HostSaveLayout();
// Event 1 to every plug-in, bands removed, and the DLLs freed when asked.
void HostUnloadPlugins(bool freeLibraries);
// Calls the first plug-in's event procedure directly; 0 with no plug-in.
INT_PTR HostSendPluginEvent(UINT event, INT_PTR value, int *out);
UINT HostBandId();  // band id given to the first plug-in, 0 with none

// Playback. HostPlay opens the track's channel, sends the channel notice,
// then event 2 (new track) and event 3 (state change). False for an index
// outside the playlist; a file the stand-in cannot open plays without a channel.
void HostSetPlaylist(const std::vector<HostTrack> &tracks);
bool HostPlay(int index);
void HostStop();
void HostPause();  // pauses a playing track, resumes a paused one
void HostNext();
void HostPrevious();
void HostSeekSeconds(int seconds);
void HostSetVolume(int volume);  // 0..1000, through the host's own trackbar
// For a URL track: new texts, then the registered net-radio message broadcast.
void HostChangeNetTitle(const std::wstring &title, const std::wstring &artist);
int HostPlayState();
DWORD HostChannel();
int HostCurrentIndex();

const HostLog &HostGetLog();
// Zeroes the counters; recordsOutstanding keeps counting the records still out.
void HostClearLog();

// Runs the message loop for the given time (at least one pass).
void HostPump(DWORD milliseconds);
// Runs the message loop until the main window is closed; answers the exit code.
int HostRunMessageLoop();
// Writes the window's image on screen as a PNG (GDI+).
bool HostSaveScreenshot(HWND window, const wchar_t *pngPath);
// Writes what the screen shows inside rect (screen coordinates) as a PNG.
bool HostSaveScreenArea(const RECT &rect, const wchar_t *pngPath);
// What the screen shows inside rect (screen coordinates), as a 24-bit DIB the caller deletes; null on failure.
HBITMAP HostCaptureScreen(const RECT &rect);
