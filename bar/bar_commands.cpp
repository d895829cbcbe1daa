#include "bar/bar_commands.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "art/art_view.h"
#include "bar/bar_state.h"
#include "bar/settings.h"
#include "common/byte_reader.h"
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
    // RBBIM_CHILDSIZE covers more members than the two minimums set below, so the band is read
    // first and the others go back as they were.
    UINT index = ReadBand(HostRebar, RBBIM_CHILDSIZE, &band);
    band.cxMinChild = Settings.bandheight;
    band.cyMinChild = Settings.bandheight;
    SendMessageW(HostRebar, RB_SETBANDINFOW, index, reinterpret_cast<LPARAM>(&band));
}

static void Relayout(HWND bar)
{
    RECT client;
    GetClientRect(bar, &client);
    // Toggling a part leaves the window's size alone, so Windows would send no WM_SIZE; this one
    // carries the current size to make the bar lay itself out again.
    SendMessageW(bar, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
    InvalidateRect(bar, nullptr, TRUE);
}

static void Toggle(int *flag)
{
    *flag = *flag == 0 ? 1 : 0;
}

// A node of the version resource: its length, its value's length (in characters when its type
// is 1, text), its type and its key, then its value and its children, each at a 4-byte boundary.
struct VersionNode {
    ByteRange bytes;
    size_t valueAt, valueSize, childrenAt;
};
const size_t kVersionNodeHeader = 6;
const uint16_t kVersionTextType = 1;

static size_t Align4(size_t offset)
{
    return (offset + 3) & ~size_t(3);
}

static VersionNode ReadVersionNode(ByteRange bytes)
{
    VersionNode node = {bytes.Sub(0, bytes.U16LE(0)), 0, 0, 0};
    size_t keyEnd = kVersionNodeHeader;
    while (node.bytes.Has(keyEnd, 2) && node.bytes.U16LE(keyEnd) != 0) keyEnd += 2;
    uint16_t valueLength = node.bytes.U16LE(2);
    node.valueAt = Align4(keyEnd + 2);
    node.valueSize = node.bytes.U16LE(4) == kVersionTextType ? valueLength * size_t(2) : valueLength;
    node.childrenAt = Align4(node.valueAt + node.valueSize);
    return node;
}

static bool VersionKeyIs(const VersionNode &node, const wchar_t *key)
{
    size_t at = kVersionNodeHeader;
    for (; *key; ++key, at += 2)
        if (node.bytes.U16LE(at) != *key) return false;
    return node.bytes.Has(at, 2) && node.bytes.U16LE(at) == 0;
}

// The child of node with that key; a node of no bytes when there is none.
static VersionNode VersionChild(const VersionNode &node, const wchar_t *key)
{
    for (size_t at = node.childrenAt; at < node.bytes.size;) {
        VersionNode child = ReadVersionNode(node.bytes.Sub(at, node.bytes.size));
        if (child.bytes.size < kVersionNodeHeader) break;
        if (VersionKeyIs(child, key)) return child;
        at = Align4(at + child.bytes.size);
    }
    return VersionNode{};
}

// The text of the string table's value of that name, empty when there is none.
static std::wstring VersionText(const VersionNode &table, const wchar_t *name)
{
    VersionNode value = VersionChild(table, name);
    std::wstring text;
    for (size_t at = value.valueAt; at + 2 <= value.valueAt + value.valueSize; at += 2) {
        wchar_t unit = value.bytes.U16LE(at);
        if (unit == 0) break;
        text += unit;
    }
    return text;
}

// The band's name, version and copyright from its own version resource, in a box over the player.
static void ShowAboutBox()
{
    HRSRC found = FindResourceW(PluginModule, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    HGLOBAL loaded = found ? LoadResource(PluginModule, found) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return;
    VersionNode root =
        ReadVersionNode(ByteRange{static_cast<const uint8_t *>(bytes), SizeofResource(PluginModule, found)});
    VersionNode table = VersionChild(VersionChild(root, L"StringFileInfo"), L"" VERSION_STRING_TABLE);
    std::wstring text = VersionText(table, L"FileDescription") + L"\nバージョン " +
                        VersionText(table, L"ProductVersion") + L"\n" + VersionText(table, L"LegalCopyright");
    std::wstring caption = VersionText(table, L"ProductName") + L"のバージョン情報";
    MessageBoxW(HostWindow, text.c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION);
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
    case ID_ABOUT:
        ShowAboutBox();
        break;
    }
    return 0;
}

static void MarkMenu(HMENU menu)
{
    // A height between the presets, such as 90 after one step up from 80, matches no entry and
    // gets no radio mark here.
    for (const BandSizeCommand &size : kBandSizes)
        if (Settings.bandheight == size.height)
            CheckMenuRadioItem(menu, ID_SIZE_SMALL, ID_SIZE_LARGE, size.command, MF_BYCOMMAND);
    if (Settings.albumart) {
        CheckMenuItem(menu, ID_TOGGLE_ALBUMART, MF_BYCOMMAND | MF_CHECKED);
    } else {
        // With album art off its two source items are greyed, yet they are still ticked below, so
        // their stored choice stays visible.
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
    // The submenu belongs to the loaded menu and goes with it. TrackPopupMenu returns only once
    // the menu has closed, so nothing is using it by now.
    DestroyMenu(loaded);
}
