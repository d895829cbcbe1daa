#include "plugin/host_main_hook.h"

#include <windows.h>
#include <commctrl.h>

#include "art/resolver.h"
#include "bar/bar_state.h"
#include "common/subclass.h"
#include "plugin/band.h"
#include "plugin/link/bass_api.h"
#include "plugin/link/host_query.h"
#include "plugin/link/playback_position.h"
#include "plugin/link/plugin_state.h"
#include "plugin/new_track.h"

static WNDPROC PrevHostMainProc;
static UINT NetRadioTitleMessage;

void InstallHostMainHook(HWND host)
{
    NetRadioTitleMessage = RegisterWindowMessageW(kNetRadioTitleMessageName);
    InstallSubclass(host, HostMainWindowProc, &PrevHostMainProc);
}

static void UpdatePlaybackPosition()
{
    // Without bass.dll there is no position to follow; the texts are still repainted.
    if (BassApi.ChannelGetPosition) {
        uint64_t position = BassApi.ChannelGetPosition(CurrentTrack.channel, kBassPosByte);
        const StreamWindow &window = CurrentTrack.streamWindow;
        if (!SeekDragging && window.length != 0)
            SendMessageW(SeekBar, TBM_SETPOS, TRUE, SeekBarPosition(position, window.start, window.length));
    }
    InvalidateRect(BarWindow, nullptr, TRUE);
}

LRESULT CALLBACK HostMainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kHostTimerId) UpdatePlaybackPosition();
        break;
    case WM_COMMAND:
        if (LOWORD(wParam) == kBandMenuCommand) {
            ToggleBand(window);
            return 0;
        }
        break;
    case kHostServiceMessage:
        if (wParam == kServiceChannelNotice) AnnouncedChannel = static_cast<DWORD>(lParam);
        break;
    // These reach top-level windows only, and the bar keeps what it paints from.
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
        SendMessageW(BarWindow, message, wParam, lParam);
        break;
    default:
        if (message == NetRadioTitleMessage) ShowNewTrack(window);
        break;
    }
    return CallWindowProcW(PrevHostMainProc, window, message, wParam, lParam);
}
