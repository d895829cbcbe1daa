#include "plugin/net_radio_rerun.h"

#include "common/track_path.h"
#include "interface/host_interface.h"
#include "link/now_playing.h"
#include "plugin/new_track.h"

// Registered, so that it meets no message of the host's or of another plug-in's.
static const wchar_t kNetRadioRerunMessageName[] = L"VarnuNetRadioRerun";
static UINT NetRadioTitleMessage;
static UINT NetRadioRerunMessage;
static bool RerunPending;

void StartNetRadioRerun()
{
    NetRadioTitleMessage = RegisterWindowMessageW(kNetRadioTitleMessageName);
    NetRadioRerunMessage = RegisterWindowMessageW(kNetRadioRerunMessageName);
    RerunPending = false;
}

// A failed registration gives 0, which must not make every WM_NULL a title change.
bool IsNetRadioTitle(UINT message)
{
    return NetRadioTitleMessage && message == NetRadioTitleMessage;
}

bool IsNetRadioRerun(UINT message)
{
    return NetRadioRerunMessage && message == NetRadioRerunMessage;
}

// Only a stream's title changes what the resolver finds; a file's texts come with its track.
static bool StreamPlays()
{
    return IsUrl(NowPlaying().trackPath);
}

void OnNetRadioTitle(HWND host)
{
    if (RerunPending || !StreamPlays()) return;
    // Posted behind what the queue holds, so the rerun reads the last title set before it runs.
    RerunPending = NetRadioRerunMessage && PostMessageW(host, NetRadioRerunMessage, 0, 0);
    // Without the message, or with a queue too full to take it, this title would be lost.
    if (!RerunPending) ShowNewTrack(host);
}

void OnNetRadioRerun(HWND host)
{
    // Any process may post the message too: only the rerun queued here runs.
    if (!RerunPending) return;
    // Cleared first: a title message handled from here on queues the next rerun.
    RerunPending = false;
    if (StreamPlays()) ShowNewTrack(host);
}
