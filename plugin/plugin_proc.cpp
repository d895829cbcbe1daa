// The event procedure: start, end, new track, stop, band id and band saving.
#include "plugin/plugin_proc.h"

#include <commctrl.h>
#include <gdiplus.h>

#include "art/art_stream.h"
#include "art/resolver.h"
#include "bar/bar_state.h"
#include "bar/settings.h"
#include "plugin/band.h"
#include "plugin/bass_api.h"
#include "plugin/host_query.h"
#include "plugin/plugin_state.h"
#include "plugin/subclass.h"

static const wchar_t kBarClassName[] = L"ContainerClass";
static const wchar_t kBarWindowName[] = L"Container";

static WNDCLASSW BarWindowClass()
{
    WNDCLASSW windowClass = {};
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = BarWindowProc;
    windowClass.hInstance = PluginModule;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kBarClassName;
    return windowClass;
}

static void StartGdiplus()
{
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&GdiplusToken, &input, nullptr);
}

static INT_PTR OnStart(HWND host, REBARBANDINFOW *band, int *out)
{
    WNDCLASSW windowClass = BarWindowClass();
    StartGdiplus();
    BindBass();
    HostWindow = host;
    BandPlace place = LoadBandPlace();
    RegisterClassW(&windowClass);
    BarWindow = CreateWindowExW(0, kBarClassName, kBarWindowName, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                0, 0, 0, 0, host, nullptr, PluginModule, nullptr);
    FillBandInfo(band, place, BarWindow, Settings.bandheight);
    *out = place.index;
    InsertBandMenuItem(host, place.fStyle);
    return 1;
}

static INT_PTR OnEnd()
{
    DestroyWindow(BarWindow);
    BarWindow = nullptr;
    // The host may unload the DLL now while its windows live on: nothing of ours may stay on them.
    RestoreSubclasses();
    UnregisterClassW(kBarClassName, PluginModule);
    ReleaseArtStream();
    Gdiplus::GdiplusShutdown(GdiplusToken);
    return 1;
}

static INT_PTR OnStateChange()
{
    if (!IsIdlePlayState(HostQuery(HostWindow, kQueryPlayState, 0))) return 1;
    EnableWindow(SeekBar, FALSE);
    ClearTrackTexts();
    ReleaseArtStream();
    InvalidateRect(BarWindow, nullptr, TRUE);
    InvalidateRect(ArtView, nullptr, TRUE);
    SendMessageW(SeekBar, TBM_SETPOS, TRUE, 0);
    return 1;
}

static INT_PTR OnSaveBand()
{
    SaveBandPlace(ReadBandPlace(HostWindow));
    return 1;
}

INT_PTR WINAPI TBPluginProc(HWND host, UINT event, INT_PTR value, int *out)
{
    switch (event) {
    case kEventStart:
        return OnStart(host, reinterpret_cast<REBARBANDINFOW *>(value), out);
    case kEventEnd:
        return OnEnd();
    case kEventNewTrack:
        ResolveAlbumArt(host);
        return 1;
    case kEventStateChange:
        return OnStateChange();
    case kEventIdle:
        return 1;
    case kEventBandId:
        BandId = static_cast<int>(value);
        return 1;
    case kEventSaveBand:
        return OnSaveBand();
    }
    return 0;
}
