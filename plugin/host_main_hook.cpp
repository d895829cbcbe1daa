#include "plugin/host_main_hook.h"

#include <windows.h>
#include <commctrl.h>

#include "art/resolver.h"
#include "bar/bar_paint.h"
#include "bar/bar_state.h"
#include "common/host_subclass.h"
#include "link/bass_api.h"
#include "link/host_query.h"
#include "link/playback_position.h"
#include "link/plugin_state.h"
#include "plugin/band.h"
#include "plugin/net_radio_rerun.h"

void InstallHostMainHook(HWND host)
{
    StartNetRadioRerun();
    InstallHostSubclass(host, HostMainWindowProc);
}

static void UpdatePlaybackPosition()
{
    // Without bass.dll there is no position to follow; the bar is still refreshed after the host's tick.
    if (!BassApi.ChannelGetPosition) return;
    uint64_t position = BassApi.ChannelGetPosition(CurrentTrack.channel, kBassPosByte);
    const StreamWindow &window = CurrentTrack.streamWindow;
    if (!SeekDragging && window.length != 0)
        SendMessageW(SeekBar, TBM_SETPOS, TRUE, SeekBarPosition(position, window.start, window.length));
}

// The bar asks the host what it shows only once the host has taken its tick, as the paint that followed it did.
static LRESULT OnHostTick(HWND window, WPARAM wParam, LPARAM lParam)
{
    UpdatePlaybackPosition();
    LRESULT result = DefSubclassProc(window, WM_TIMER, wParam, lParam);
    RefreshBarAfterTick(BarWindow);
    return result;
}

LRESULT CALLBACK HostMainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kHostTimerId) return OnHostTick(window, wParam, lParam);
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
        if (IsNetRadioRerun(message)) {
            OnNetRadioRerun(window);
            return 0;
        }
        if (IsNetRadioTitle(message)) OnNetRadioTitle(window);
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
