#include "tests/e2e/reference_paint.h"

#include <windows.h>
#include <commctrl.h>

#include <utility>

#include "art/art_paint.h"
#include "art/picture_search.h"
#include "art/upright_picture.h"
#include "art/zip/unzip_api.h"
#include "bar/bar_background.h"
#include "bar/bar_font.h"
#include "bar/bar_layout.h"
#include "bar/bar_paint.h"
#include "bar/bar_state.h"
#include "bar/setting_records.h"
#include "bar/settings.h"
#include "bar/trackbar.h"
#include "common/gdiplus_session.h"
#include "common/win32_scope.h"
#include "link/bass_api.h"
#include "link/host_query.h"
#include "link/now_playing.h"
#include "link/plugin_state.h"
#include "resources/resource_ids.h"

static GdiplusSession GdiplusLibrary;
static HWND ReferenceFrame, ReferenceArtView;  // the list-view frame, and the art view inside it
static WNDPROC DllBarProc, DllArtViewProc, DllVolumeBarProc, DllSeekBarProc;
// The picture the search found for the track, as the DLL's view holds it.
static ArtPicture ReferencePicture;

struct LayoutToggle {
    UINT command;
    int BarSettings::*flag;
};
// Pairs each command with a pointer to the settings member it flips, so a new toggle needs only a
// new row.
static const LayoutToggle kLayoutToggles[] = {
    {ID_TOGGLE_ALBUMART, &BarSettings::albumart},
    {ID_TOGGLE_VOLUME, &BarSettings::volume},
    {ID_TOGGLE_SEEK, &BarSettings::seek},
    {ID_TOGGLE_MINIBAR, &BarSettings::minibar},
};

void StartReference(const ReferenceWindows &windows)
{
    GdiplusLibrary.Start();
    PluginModule = GetModuleHandleW(L"tb_varnu.dll");
    HostWindow = windows.host;
    BarWindow = windows.bar;
    ReferenceArtView = windows.artView;
    ReferenceFrame = GetParent(windows.artView);
    VolumeBar = windows.volumeBar;
    SeekBar = windows.seekBar;
    HostVolumeBar = windows.hostVolumeBar;
    HostSeekBar = windows.hostSeekBar;
    HostRebar = windows.hostRebar;
    BindTheme(GetModuleHandleW(L"uxtheme.dll"));
    LoadBarSettings();
    PickBarFont(Settings, windows.hostFontWindow);
    BindBass();
    BindStreamQuery(windows.host);
    CreateTextCarrier();
    LoadUnzip32();
    ClearTrackTexts();
    ReferencePicture = ArtPicture();
}

void EndReference()
{
    DestroyTextCarrier();
    ReferencePicture = ArtPicture();
    ReleaseBarFont();
    GdiplusLibrary.End();
}

void ReferenceNewTrack(DWORD channel)
{
    AnnounceChannel(channel);
    QueryNowPlaying(HostWindow);
    // The picture before goes first, as in the DLL.
    ReferencePicture = ArtPicture();
    ReferencePicture = std::move(SearchArtPicture(NowPlaying(), ArtSearchOf(Settings), kFirstArtCandidate).picture);
}

void ReferenceStop()
{
    ClearTrackTexts();
    ReferencePicture = ArtPicture();
}

void ReferenceFollowFont(HFONT font)
{
    FollowHostFont(font);
}

void ReferenceToggle(UINT command)
{
    // Any value other than 0 becomes 0, and 0 becomes 1. A command that is not in the table
    // changes nothing.
    for (const LayoutToggle &toggle : kLayoutToggles)
        if (toggle.command == command) Settings.*toggle.flag = Settings.*toggle.flag == 0 ? 1 : 0;
}

static BarLayout ReferenceLayout()
{
    RECT client;
    GetClientRect(BarWindow, &client);
    return ComputeBarLayout(client.right, client.bottom, LayoutSettingsOf(Settings));
}

static bool PlacedAt(HWND child, const BarRect &r)
{
    RECT place;
    GetWindowRect(child, &place);
    // GetWindowRect gives screen coordinates while the layout counts from the bar's client corner,
    // so both corners are converted before comparing.
    MapWindowPoints(HWND_DESKTOP, BarWindow, reinterpret_cast<POINT *>(&place), 2);
    return place.left == r.left && place.top == r.top && place.right == r.right && place.bottom == r.bottom;
}

bool ReferenceLayoutMatchesBand()
{
    BarLayout layout = ReferenceLayout();
    BarRect art = {0, 0, layout.artWidth, layout.artHeight};
    // Both sides are reduced to true or false, since a setting or a BOOL may hold a non-zero value
    // other than 1. A hidden trackbar must still stand at its computed place.
    return PlacedAt(ReferenceFrame, art) && PlacedAt(VolumeBar, layout.volumeBar) &&
           PlacedAt(SeekBar, layout.seekBar) && (IsWindowVisible(VolumeBar) != 0) == (Settings.volume != 0) &&
           (IsWindowVisible(SeekBar) != 0) == (Settings.seek != 0);
}

// The bar's paint before anything was kept: PaintBar into a fresh bitmap, copied in one BitBlt.
static LRESULT PaintBarAfresh(HWND bar)
{
    PaintScope paint(bar);
    RECT client;
    GetClientRect(bar, &client);
    OffscreenBitmap frame(paint.dc(), client.right, client.bottom);
    if (!frame.ready()) return 0;
    BarContent content;
    ReadBarContent(client, &content);
    PaintBar(frame.dc(), client, content);
    BitBlt(paint.dc(), 0, 0, client.right, client.bottom, frame.dc(), 0, 0, SRCCOPY);
    return 0;
}

// The trackbars' background as the reference paints it: the rebar's background drawn afresh
// into a bitmap of the bar's size, and the part under the trackbar copied out.
static void PaintTrackbarBackgroundAfresh(HWND bar, HWND trackbar, HDC dc)
{
    RECT barClient;
    GetClientRect(bar, &barClient);
    OffscreenBitmap background(dc, barClient.right, barClient.bottom);
    if (background.ready()) PaintBarBackground(bar, background.dc(), barClient);
    // If the bitmap could not be made, a null source is passed instead of one with nothing drawn
    // in it.
    PaintTrackbarBackground(bar, trackbar, dc, background.ready() ? background.dc() : nullptr);
}

static bool IsChannelStage(LPARAM lParam)
{
    const auto *draw = reinterpret_cast<const NMCUSTOMDRAW *>(lParam);
    // The code is tested first because WM_NOTIFY carries structures of different sizes: the fields
    // beyond hdr may be read only once this is known to be a custom-draw notice.
    return draw->hdr.code == static_cast<UINT>(NM_CUSTOMDRAW) &&
           (draw->hdr.hwndFrom == VolumeBar || draw->hdr.hwndFrom == SeekBar) &&
           draw->dwDrawStage == CDDS_ITEMPREPAINT && draw->dwItemSpec == TBCD_CHANNEL;
}

static LRESULT CALLBACK ReferenceBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) return PaintBarAfresh(bar);
    if (message == WM_NOTIFY && IsChannelStage(lParam)) {
        const auto *draw = reinterpret_cast<const NMCUSTOMDRAW *>(lParam);
        // The background goes down before the channel, which is drawn on top of it.
        PaintTrackbarBackgroundAfresh(bar, draw->hdr.hwndFrom, draw->hdc);
        return DrawTrackbarChannel(draw->hdr.hwndFrom, draw->hdc);
    }
    return CallWindowProcW(DllBarProc, bar, message, wParam, lParam);
}

// The first picture of the folder that GDI+ decodes, or none.
static OwnedStream FolderPicture(const ArtPicture &picture)
{
    if (!picture.folderSearch.folder[0]) return OwnedStream();
    return FindFolderPicture(picture.folderSearch, KeepReadingToTheEnd, [](IStream *stream) {
        DecodedPicture decoded;
        return DecodeWithGdiplus(stream, &decoded);
    });
}

// The view's paint straight onto the screen, then on to the procedure behind, as the view always did.
static LRESULT CALLBACK ReferenceArtViewProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PaintScope paint(view);
        RECT client;
        GetClientRect(view, &client);
        // The folder's picture the band's worker finds is found here, as the view once found it before its paint.
        OwnedStream found = ReferencePicture.stream.get() ? OwnedStream() : FolderPicture(ReferencePicture);
        PaintArtView(paint.dc(), client, found.get() ? found.get() : ReferencePicture.stream.get(),
                     ArtLook{ReferencePicture.source, Settings.debug}, kPictureUntried);
    }
    return CallWindowProcW(DllArtViewProc, view, message, wParam, lParam);
}

// comctl32 paints each trackbar itself, past the DLL's subclass, as the bar's trackbars were
// painted before the DLL kept their parts; everything else goes through the DLL.
static LRESULT CALLBACK ReferenceTrackbarProc(HWND trackbar, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        return CallWindowProcW(reinterpret_cast<WNDPROC>(GetClassLongPtrW(trackbar, GCLP_WNDPROC)), trackbar, message,
                               wParam, lParam);
    WNDPROC dll = trackbar == VolumeBar ? DllVolumeBarProc : DllSeekBarProc;
    return CallWindowProcW(dll, trackbar, message, wParam, lParam);
}

static WNDPROC PutReferenceProc(HWND window, WNDPROC proc)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

void InstallReferencePaint()
{
    DllVolumeBarProc = PutReferenceProc(VolumeBar, ReferenceTrackbarProc);
    DllSeekBarProc = PutReferenceProc(SeekBar, ReferenceTrackbarProc);
    DllBarProc = PutReferenceProc(BarWindow, ReferenceBarProc);
    DllArtViewProc = PutReferenceProc(ReferenceArtView, ReferenceArtViewProc);
}

void RemoveReferencePaint()
{
    PutReferenceProc(SeekBar, DllSeekBarProc);
    PutReferenceProc(VolumeBar, DllVolumeBarProc);
    PutReferenceProc(ReferenceArtView, DllArtViewProc);
    PutReferenceProc(BarWindow, DllBarProc);
}
