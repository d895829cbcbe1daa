// The event procedure: start, end, new track, stop, band id and band saving.
#include "plugin/plugin_proc.h"

#include <windows.h>
#include <commctrl.h>

#include "art/album_art.h"
#include "art/art_view.h"
#include "art/art_worker.h"
#include "art/zip/unzip_api.h"
#include "bar/bar_state.h"
#include "bar/settings.h"
#include "common/gdiplus_session.h"
#include "common/host_subclass.h"
#include "link/band_record.h"
#include "link/bass_api.h"
#include "link/host_query.h"
#include "link/now_playing.h"
#include "link/plugin_state.h"
#include "plugin/band.h"
#include "plugin/host_main_hook.h"
#include "plugin/new_track.h"

static GdiplusSession GdiplusLibrary;

static INT_PTR OnStart(HWND host, REBARBANDINFOW *band, int *out)
{
    GdiplusLibrary.Start();
    BindBass();
    HostWindow = host;
    BandPlace place = LoadBandPlace();
    // The first of the plug-in's subclasses, before the bar's creation installs the others.
    InstallHostMainHook(host);
    CreateTextCarrier();
    // What the bar and the album art work with, bound once and handed down.
    BindStreamQuery(host);
    LoadUnzip32();
    LoadBarSettings();
    CreateBarWindow(host, PluginModule);
    FillBandInfo(band, place, BarWindow, Settings.bandheight);
    *out = place.index;
    InsertBandMenuItem(host, place.fStyle);
    return 1;
}

static INT_PTR OnEnd()
{
    DestroyBarWindow(PluginModule);
    DestroyTextCarrier();
    // The host may unload the DLL now while its windows live on: nothing of ours may stay on them.
    RemoveHostSubclasses();
    // Nothing of the art worker may outlive GDI+, whoever destroyed the view: one left
    // behind, its read not returned, keeps GDI+ for the rest of the process.
    StopArtWorker();
    if (!ArtWorkersLeftRunning()) GdiplusLibrary.End();
    return 1;
}

static INT_PTR OnStateChange()
{
    if (!IsIdlePlayState(HostQuery(HostWindow, kQueryPlayState, 0))) return 1;
    EnableWindow(SeekBar, FALSE);
    ClearTrackTexts();
    ClearAlbumArt(ArtView);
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
        ShowNewTrack(host);
        return 1;
    case kEventStateChange:
        return OnStateChange();
    case kEventIdle:
        return 1;
    case kEventBandId:
        KeepBandId(static_cast<int>(value));
        return 1;
    case kEventSaveBand:
        return OnSaveBand();
    }
    return 0;
}
