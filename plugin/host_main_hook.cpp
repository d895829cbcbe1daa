#include "plugin/host_main_hook.h"

#include <windows.h>
#include <commctrl.h>

#include "bar/bar_paint.h"
#include "bar/bar_state.h"
#include "bar/trackbar.h"
#include "common/subclass.h"
#include "link/host_query.h"
#include "link/now_playing.h"
#include "plugin/band.h"
#include "plugin/new_track.h"

static WNDPROC PrevHostMainProc;
static UINT NetRadioTitleMessage;

void InstallHostMainHook(HWND host)
{
    NetRadioTitleMessage = RegisterWindowMessageW(kNetRadioTitleMessageName);
    InstallSubclass(host, HostMainWindowProc, &PrevHostMainProc);
}

// The bar asks the host what it shows only once the host has taken its tick, as the paint that followed it did.
static LRESULT OnHostTick(HWND window, WPARAM wParam, LPARAM lParam)
{
    FollowPlayback(NowPlaying());
    LRESULT result = CallWindowProcW(PrevHostMainProc, window, WM_TIMER, wParam, lParam);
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
        if (wParam == kServiceChannelNotice) AnnounceChannel(static_cast<DWORD>(lParam));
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
