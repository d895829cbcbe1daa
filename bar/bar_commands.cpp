#include "bar/bar_commands.h"

#include <windows.h>
#include <commctrl.h>

#include "art/art_view.h"
#include "bar/bar_state.h"
#include "bar/settings.h"
#include "link/band_record.h"
#include "link/plugin_state.h"
#include "resources/resource_ids.h"

const int kBandHeightStep = 10;
const int kBandHeightFloor = 40;  // shrinking stops once the height is this or less

struct BandSizeCommand {
    UINT command;
    int height;
};
static const BandSizeCommand kBandSizes[] = {
    {ID_SIZE_SMALL, 80},
    {ID_SIZE_NORMAL, 100},
    {ID_SIZE_LARGE, 120},
};

static void ApplyBandHeight()
{
    REBARBANDINFOW band;
    UINT index = ReadBand(HostRebar, RBBIM_CHILDSIZE, &band);
    band.cxMinChild = Settings.bandheight;
    band.cyMinChild = Settings.bandheight;
    SendMessageW(HostRebar, RB_SETBANDINFOW, index, reinterpret_cast<LPARAM>(&band));
}

static void Relayout(HWND bar)
{
    RECT client;
    GetClientRect(bar, &client);
    SendMessageW(bar, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
    InvalidateRect(bar, nullptr, TRUE);
}

static void Toggle(int *flag)
{
    *flag = *flag == 0 ? 1 : 0;
}

static void ToggleShownBar(HWND bar, int *flag, HWND trackbar)
{
    Toggle(flag);
    ShowWindow(trackbar, *flag ? SW_SHOWNORMAL : SW_HIDE);
    Relayout(bar);
}

LRESULT OnBarCommand(HWND bar, UINT command)
{
    for (const BandSizeCommand &size : kBandSizes) {
        if (size.command != command) continue;
        Settings.bandheight = size.height;
        ApplyBandHeight();
        return 0;
    }
    switch (command) {
    case ID_SIZE_GROW:
        // The same top as the settings file's, so that a grown band comes back as it was.
        Settings.bandheight = Settings.bandheight + kBandHeightStep < kMaxBandHeight
                                  ? Settings.bandheight + kBandHeightStep
                                  : kMaxBandHeight;
        ApplyBandHeight();
        break;
    case ID_SIZE_SHRINK:
        if (Settings.bandheight > kBandHeightFloor) Settings.bandheight -= kBandHeightStep;
        ApplyBandHeight();
        break;
    case ID_TOGGLE_ALBUMART:
        Toggle(&Settings.albumart);
        Relayout(bar);
        break;
    case ID_TOGGLE_ALBUMART_APIC:
        Toggle(&Settings.albumartapic);
        break;
    case ID_TOGGLE_ALBUMART_ARCHIVE:
        Toggle(&Settings.albumartarchive);
        break;
    case ID_TOGGLE_VOLUME:
        ToggleShownBar(bar, &Settings.volume, VolumeBar);
        break;
    case ID_TOGGLE_SEEK:
        ToggleShownBar(bar, &Settings.seek, SeekBar);
        break;
    case ID_TOGGLE_MINIBAR:
        Toggle(&Settings.minibar);
        Relayout(bar);
        InvalidateRect(ArtView, nullptr, TRUE);
        break;
    }
    return 0;
}

static void MarkMenu(HMENU menu)
{
    for (const BandSizeCommand &size : kBandSizes)
        if (Settings.bandheight == size.height)
            CheckMenuRadioItem(menu, ID_SIZE_SMALL, ID_SIZE_LARGE, size.command, MF_BYCOMMAND);
    if (Settings.albumart) {
        CheckMenuItem(menu, ID_TOGGLE_ALBUMART, MF_BYCOMMAND | MF_CHECKED);
    } else {
        EnableMenuItem(menu, ID_TOGGLE_ALBUMART_APIC, MF_BYCOMMAND | MF_GRAYED);
        EnableMenuItem(menu, ID_TOGGLE_ALBUMART_ARCHIVE, MF_BYCOMMAND | MF_GRAYED);
    }
    if (Settings.albumartapic) CheckMenuItem(menu, ID_TOGGLE_ALBUMART_APIC, MF_BYCOMMAND | MF_CHECKED);
    if (Settings.albumartarchive) CheckMenuItem(menu, ID_TOGGLE_ALBUMART_ARCHIVE, MF_BYCOMMAND | MF_CHECKED);
    if (Settings.volume) CheckMenuItem(menu, ID_TOGGLE_VOLUME, MF_BYCOMMAND | MF_CHECKED);
    if (Settings.seek) CheckMenuItem(menu, ID_TOGGLE_SEEK, MF_BYCOMMAND | MF_CHECKED);
}

void ShowBarMenu(HWND owner)
{
    HMENU loaded = LoadMenuW(PluginModule, MAKEINTRESOURCEW(IDR_BAR_MENU));
    if (!loaded) return;
    HMENU menu = GetSubMenu(loaded, 0);
    MarkMenu(menu);
    POINT cursor;
    GetCursorPos(&cursor);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, owner, nullptr);
    DestroyMenu(loaded);
}
