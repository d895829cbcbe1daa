#include "host/host_window.h"

#include <windows.h>
#include <commctrl.h>
#include <stdio.h>

#include "common/time_text.h"
#include "host/host_bass.h"
#include "host/host_log.h"
#include "host/host_menu.h"
#include "host/host_playback.h"
#include "host/host_plugins.h"
#include "host/host_queries.h"
#include "host/host_trackbar_wheel.h"

static const wchar_t kMainClass[] = L"VarnuHostPlayer";
static const wchar_t kMainTitle[] = L"Varnu Player";
static const int kTrackbarLineSize = 10;
static const int kTrackbarPageSize = 50;
static const int kInitialVolume = 800;
static const int kMargin = 6;
static const int kTitleHeight = 24;
static const int kControlHeight = 28;
static const int kTimeWidth = 96;
static const int kVolumeWidth = 120;

enum ChildId { kIdRebar = 100, kIdTitle, kIdSeekBar, kIdTime, kIdVolumeBar, kIdPlaylist };

static HWND mainWindow;
static HMENU menuBar;
static HWND rebar;
static HWND titleLabel;
static HWND seekBar;
static HWND timeLabel;
static HWND volumeBar;
static HWND playlistBox;
// The system's message font, which a Win32 player's controls show; the plug-in borrows it from the title.
static HFONT controlFont;
// While the user holds the seek bar's thumb the timer leaves it alone.
static bool seekDragging;

static HWND CreateChild(HWND parent, DWORD exStyle, const wchar_t *className, DWORD style, ChildId id)
{
    // Children start with no size; LayoutBelowRebar places them later. For a child window the menu
    // argument carries its id.
    return CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleW(nullptr), nullptr);
}

static HWND CreateTrackbar(HWND parent, ChildId id, int position)
{
    HWND trackbar = CreateChild(parent, 0, TRACKBAR_CLASSW, WS_TABSTOP | TBS_HORZ | TBS_NOTICKS, id);
    if (!trackbar) return nullptr;
    // The range goes before the position: a new trackbar runs from 0 to 100 and clamps what it is
    // given, so an initial volume of 800 would end up as 100.
    SendMessageW(trackbar, TBM_SETRANGE, FALSE, MAKELPARAM(0, kPositionScale));
    SendMessageW(trackbar, TBM_SETLINESIZE, 0, kTrackbarLineSize);
    SendMessageW(trackbar, TBM_SETPAGESIZE, 0, kTrackbarPageSize);
    SendMessageW(trackbar, TBM_SETPOS, TRUE, position);
    return trackbar;
}

static bool CreateRebar(HWND parent)
{
    rebar = CreateChild(parent, WS_EX_TOOLWINDOW, REBARCLASSNAMEW,
                        WS_CLIPSIBLINGS | WS_CLIPCHILDREN | RBS_VARHEIGHT | RBS_BANDBORDERS | CCS_TOP | CCS_NODIVIDER,
                        kIdRebar);
    if (!rebar) return false;
    REBARINFO info = {sizeof info, 0, nullptr};
    SendMessageW(rebar, RB_SETBARINFO, 0, reinterpret_cast<LPARAM>(&info));
    return true;
}

// Null when the system names no message font; the controls then draw with the system font.
static HFONT CreateMessageFont()
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return nullptr;
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

static bool OnCreate(HWND window)
{
    // CreateWindowExW has not returned yet, and the layout code needs the handle for messages that
    // arrive during creation.
    mainWindow = window;
    if (!CreateRebar(window)) return false;
    titleLabel = CreateChild(window, 0, L"STATIC", SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX, kIdTitle);
    seekBar = CreateTrackbar(window, kIdSeekBar, 0);
    timeLabel = CreateChild(window, 0, L"STATIC", SS_RIGHT | SS_CENTERIMAGE, kIdTime);
    volumeBar = CreateTrackbar(window, kIdVolumeBar, kInitialVolume);
    playlistBox = CreateChild(window, WS_EX_CLIENTEDGE, L"LISTBOX",
                              WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, kIdPlaylist);
    if (!titleLabel || !seekBar || !timeLabel || !volumeBar || !playlistBox) return false;
    HostAddTrackbarWheel(seekBar, volumeBar);
    controlFont = CreateMessageFont();
    for (HWND control : {titleLabel, timeLabel, playlistBox})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), FALSE);
    // Needs all the children above, as it writes to the title, playlist, seek bar and time.
    HostShowTrack(nullptr, -1);
    return true;
}

// Everything under the rebar, which sizes itself along the top.
static void LayoutBelowRebar()
{
    RECT client, bar;
    GetClientRect(mainWindow, &client);
    GetWindowRect(rebar, &bar);
    // With a client width of 720 the row is 708 wide and the seek bar gets 708 - 96 - 120 - 12 =
    // 480. It spans 6 to 486, the time 492 to 588 and the volume bar 594 to 714, so the seek bar
    // alone takes up a change of width.
    int width = client.right - 2 * kMargin;
    int y = (bar.bottom - bar.top) + kMargin;
    MoveWindow(titleLabel, kMargin, y, width, kTitleHeight, TRUE);
    y += kTitleHeight + kMargin;
    int seekWidth = width - kTimeWidth - kVolumeWidth - 2 * kMargin;
    MoveWindow(seekBar, kMargin, y, seekWidth, kControlHeight, TRUE);
    MoveWindow(timeLabel, kMargin + seekWidth + kMargin, y, kTimeWidth, kControlHeight, TRUE);
    MoveWindow(volumeBar, client.right - kMargin - kVolumeWidth, y, kVolumeWidth, kControlHeight, TRUE);
    y += kControlHeight + kMargin;
    MoveWindow(playlistBox, kMargin, y, width, client.bottom - kMargin - y, TRUE);
}

// A rebar of a new height, or with a band hidden or shown, leaves the strip it
// gave up or took and the controls it moved to be painted anew.
static void RepaintBelowRebar()
{
    RECT below, bar;
    GetClientRect(mainWindow, &below);
    GetWindowRect(rebar, &bar);
    below.top = bar.bottom - bar.top;
    RedrawWindow(mainWindow, &below, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

static void OnSize()
{
    // The rebar fits itself to the new width first, which can change its height; the layout then
    // measures the result.
    SendMessageW(rebar, WM_SIZE, 0, 0);
    LayoutBelowRebar();
}

static LRESULT OnNotify(const NMHDR *header)
{
    if (header->hwndFrom == rebar && header->code == RBN_HEIGHTCHANGE) {
        LayoutBelowRebar();
        RepaintBelowRebar();
    }
    return 0;
}

static void OnCommand(WORD id, WORD code, HWND control)
{
    if (id == kBandMenuCommand) {
        HostActivity.command60460Seen++;
        return;
    }
    // Menu commands come with a null control, so the null test keeps them out of this branch while
    // playlistBox is null too. Every playlist notification stops here, or its child id would be
    // run as a menu command.
    if (control && control == playlistBox) {
        if (code == LBN_DBLCLK) HostPlay(int(SendMessageW(playlistBox, LB_GETCURSEL, 0, 0)));
        return;
    }
    HostRunMenuCommand(id);
}

static void OnHScroll(WORD code, HWND control)
{
    if (control != seekBar) return;
    // Dragging sends a run of TB_THUMBTRACK, then TB_THUMBPOSITION on release, then TB_ENDTRACK.
    // The seek therefore happens once, at the release, and the timer takes the bar back after it.
    // Keys, channel clicks and the wheel seek at each step.
    if (code == TB_THUMBTRACK)
        seekDragging = true;
    else if (code == TB_ENDTRACK)
        seekDragging = false;
    else
        HostSeekPerMille(int(SendMessageW(seekBar, TBM_GETPOS, 0, 0)));
}

static void OnTimer(UINT_PTR id)
{
    if (id == kHostTimerId) HostShowProgress();
}

// The plug-ins end while the window still stands; their DLLs go once it is gone.
static void OnClose(HWND window)
{
    HostSaveLayout();
    HostUnloadPlugins(false);
    DestroyWindow(window);
    // Posted here and not on destruction, so HostDestroy leaves no WM_QUIT behind to end a later
    // message loop.
    PostQuitMessage(0);
}

static void OnNcDestroy()
{
    // WM_NCDESTROY comes after the children are gone, so no control still draws with the font.
    // Clearing the statics lets HostCreate build a new window.
    if (controlFont) DeleteObject(controlFont);
    mainWindow = nullptr;
    menuBar = nullptr;
    rebar = titleLabel = seekBar = timeLabel = volumeBar = playlistBox = nullptr;
    controlFont = nullptr;
    seekDragging = false;
}

static LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // An answer of -1 makes the system destroy the window and CreateWindowExW return null.
        return OnCreate(window) ? 0 : -1;
    case WM_SIZE:
        OnSize();
        return 0;
    case WM_NOTIFY:
        return OnNotify(reinterpret_cast<const NMHDR *>(lParam));
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_HSCROLL:
        OnHScroll(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case kHostQueryMessage:
        return HostAnswerQuery(wParam, lParam);
    case kHostServiceMessage:
        return HostAnswerService(wParam, lParam);
    case WM_CLOSE:
        OnClose(window);
        return 0;
    case WM_NCDESTROY:
        OnNcDestroy();
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

static bool RegisterMainClass(HINSTANCE instance)
{
    WNDCLASSEXW existing = {};
    existing.cbSize = sizeof existing;
    // The class outlives its window, so a second HostCreate finds it registered, and registering
    // it again would fail.
    if (GetClassInfoExW(instance, kMainClass, &existing)) return true;
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = HostWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour passed as a brush must be its index plus one, which keeps index 0 apart from
    // a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kMainClass;
    return RegisterClassExW(&windowClass) != 0;
}

bool HostCreate(HINSTANCE instance, const HostOptions &options)
{
    // A second call keeps the existing window and ignores its options.
    if (mainWindow) return true;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_COOL_CLASSES};
    // Registers the trackbar and rebar classes, which OnCreate needs as soon as the window is
    // created.
    InitCommonControlsEx(&controls);
    if (options.loadBass) HostLoadBass();
    if (!RegisterMainClass(instance)) return false;
    HMENU menu = HostBuildMenu();
    if (!menu) return false;
    HWND window = CreateWindowExW(0, kMainClass, kMainTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, options.x,
                                  options.y, options.width, options.height, nullptr, menu, instance, nullptr);
    if (!window) {
        DestroyMenu(menu);
        return false;
    }
    // The window owns the menu from here on and destroys it with itself; menuBar only borrows the
    // handle.
    menuBar = menu;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    // A period of 0 means no timer, and the progress then moves only when HostShowProgress is
    // called.
    if (options.timerPeriodMs) SetTimer(window, kHostTimerId, options.timerPeriodMs, nullptr);
    return true;
}

void HostDestroy()
{
    if (!mainWindow) return;
    // The plug-ins end and the playlist is emptied while the window and its controls still exist.
    // WM_CLOSE is not sent, so the layout is not saved on this path.
    HostUnloadPlugins(false);
    HostSetPlaylist({});
    DestroyWindow(mainWindow);
    HostFreeEndedPlugins();
}

HWND HostMainWindow()
{
    return mainWindow;
}

HWND HostRebar()
{
    return rebar;
}

HWND HostVolumeBar()
{
    return volumeBar;
}

HWND HostSeekBar()
{
    return seekBar;
}

HWND HostFontWindow()
{
    return titleLabel;
}

HMENU HostMenu()
{
    return menuBar;
}

static std::wstring TrackCaption(const HostTrack &track)
{
    // A track without a title shows its path, even when the artist is known.
    if (track.title.empty()) return track.path;
    return track.artist.empty() ? track.title : track.artist + L" \x2013 " + track.title;
}

void HostShowPlaylist(const std::vector<HostTrack> &tracks)
{
    SendMessageW(playlistBox, LB_RESETCONTENT, 0, 0);
    for (const HostTrack &track : tracks)
        SendMessageW(playlistBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(TrackCaption(track).c_str()));
}

void HostShowTrack(const HostTrack *track, int index)
{
    SetWindowTextW(titleLabel, track ? TrackCaption(*track).c_str() : L"No track");
    if (track) {
        // A list box cannot change a row's text in place, so the row is deleted and inserted
        // again. This loses the selection, which is why LB_SETCURSEL comes afterwards; its index
        // -1 clears the selection.
        SendMessageW(playlistBox, LB_DELETESTRING, WPARAM(index), 0);
        SendMessageW(playlistBox, LB_INSERTSTRING, WPARAM(index),
                     reinterpret_cast<LPARAM>(TrackCaption(*track).c_str()));
    }
    SendMessageW(playlistBox, LB_SETCURSEL, WPARAM(index), 0);
    SendMessageW(seekBar, TBM_SETPOS, TRUE, 0);
    HostShowProgress();
}

static void ShowTime(int elapsed, int total)
{
    wchar_t text[32];
    FormatTimeText(elapsed, total, text, 32);
    wchar_t shown[32];
    GetWindowTextW(timeLabel, shown, 32);
    // Writing only a changed text spares the label a repaint on every timer tick.
    if (wcscmp(text, shown) != 0) SetWindowTextW(timeLabel, text);
}

void HostShowProgress()
{
    HostProgress progress = HostReadProgress();
    // A negative value leaves the bar where it is. The time text is still updated during a drag.
    if (!seekDragging && progress.perMille >= 0) SendMessageW(seekBar, TBM_SETPOS, TRUE, progress.perMille);
    const HostTrack *track = HostCurrentTrack();
    ShowTime(progress.seconds, track ? track->lengthSeconds : 0);
}

void HostPump(DWORD milliseconds)
{
    DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        // The queue is emptied before the time is checked, so even HostPump(0) handles what is
        // waiting, and the wait below starts with nothing left unhandled.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // Posted again so that the caller's own loop also sees the quit and ends.
                PostQuitMessage(int(message.wParam));
                return;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 ms.
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
    }
}

int HostRunMessageLoop()
{
    if (!mainWindow) return 0;
    MSG message = {};
    // GetMessageW answers 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // OnClose has destroyed the window before posting the quit, so the unloaded plug-ins can be
    // freed now.
    HostFreeEndedPlugins();
    return message.message == WM_QUIT ? int(message.wParam) : 0;
}
