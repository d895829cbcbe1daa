#include "plugin/host_main_hook.h"

#include <windows.h>
#include <commctrl.h>

#include "bar/bar_paint.h"
#include "bar/bar_state.h"
#include "bar/trackbar.h"
#include "common/host_subclass.h"
#include "link/host_query.h"
#include "link/now_playing.h"
#include "plugin/band.h"
#include "plugin/net_radio_rerun.h"

void InstallHostMainHook(HWND host)
{
    StartNetRadioRerun();
    InstallHostSubclass(host, HostMainWindowProc);
}

// The bar asks the host what it shows only once the host has taken its tick, as the paint that followed it did.
static LRESULT OnHostTick(HWND window, WPARAM wParam, LPARAM lParam)
{
    FollowPlayback(NowPlaying());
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
        if (wParam == kServiceChannelNotice) AnnounceChannel(static_cast<DWORD>(lParam));
        break;
    // These reach top-level windows only, and the bar keeps what it paints from and lays out by.
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_DPICHANGED:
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
