// The DLL's export and events as the host drives them.
#include <string.h>

#include <gtest/gtest.h>

#include "link/host_query.h"
#include "tests/e2e/e2e_support.h"

namespace {

typedef INT_PTR(WINAPI *PluginProc)(HWND, UINT, INT_PTR, int *);
// The start of the record that the DLL's export returns. The export is reached through a cast, so
// the order and types of the fields must match the DLL's.
struct PluginInfoRecord {
    int firstWord;
    PluginProc proc;
};

const UINT kAnchorCommand = 40175;

// The plug-in loaded by hand, without the host's band handling.
class DirectPlugin {
public:
    DirectPlugin() : module_(LoadLibraryW(PluginPath().c_str()))
    {
        auto get = reinterpret_cast<PluginInfoRecord *(*)()>(GetProcAddress(module_, "GetTBPluginInfo"));
        info_ = get ? get() : nullptr;
        getInfo_ = get;
    }
    // A case that stops half-way still ends the plug-in before its DLL goes.
    ~DirectPlugin()
    {
        if (started_) Send(1);
        FreeLibrary(module_);
        while (DeleteMenu(HostMenu(), kBandMenuItem, MF_BYCOMMAND)) {
        }
    }
    INT_PTR Send(UINT event, INT_PTR value = 0, int *out = nullptr)
    {
        int ignored = 0;
        if (event == 0) started_ = true;
        if (event == 1) started_ = false;
        return info_->proc(HostMainWindow(), event, value, out ? out : &ignored);
    }
    PluginInfoRecord *info_;
    PluginInfoRecord *(*getInfo_)();

private:
    HMODULE module_;
    bool started_ = false;
};

// Where the item with the command id stands in the host's menu: its sub-menu and position.
bool FindMenuItem(HMENU menu, UINT command, HMENU *owner, int *position)
{
    // Depth first through the sub-menus. An entry that opens a sub-menu has no id of its own
    // (GetMenuItemID gives -1), so it fails the comparison and is searched instead. When nothing
    // is found, owner and position stay as they were.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (GetMenuItemID(menu, i) == command) {
            *owner = menu;
            *position = i;
            return true;
        }
        HMENU sub = GetSubMenu(menu, i);
        if (sub && FindMenuItem(sub, command, owner, position)) return true;
    }
    return false;
}

bool BandItemChecked()
{
    return GetMenuState(HostMenu(), kBandMenuItem, MF_BYCOMMAND) & MF_CHECKED;
}

class PluginStart : public PluginCase {};

TEST_F(PluginStart, WithoutSettingsDescribesTheDefaultBand)
{
    RemoveSettings();
    DirectPlugin plugin;
    ASSERT_NE(plugin.info_, nullptr);
    EXPECT_EQ(plugin.info_->firstWord, 0);
    EXPECT_EQ(plugin.getInfo_(), plugin.info_) << "the export always answers the same record";

    unsigned char buffer[100];
    // A fill that is neither zero nor a likely value, so a byte the plug-in left alone can be told
    // from one it cleared.
    memset(buffer, 0xCC, sizeof buffer);
    int out = 12345;
    EXPECT_EQ(plugin.Send(0, reinterpret_cast<INT_PTR>(buffer), &out), 1);
    REBARBANDINFOW band;
    // In a 32-bit build 80 bytes is REBARBANDINFOW up to and including cxHeader, without the
    // chevron fields that bring it to 100. Only that part is written and compared.
    memcpy(&band, buffer, 80);
    EXPECT_EQ(band.cbSize, 80u);
    // 369 is 1 + 16 + 32 + 64 + 256: style, child, child size, size and id.
    EXPECT_EQ(band.fMask, 369u);
    // 133 is 1 + 4 + 128: RBBS_BREAK, RBBS_CHILDEDGE and RBBS_GRIPPERALWAYS.
    EXPECT_EQ(band.fStyle, 133u);
    EXPECT_NE(band.hwndChild, nullptr);
    EXPECT_EQ(band.cxMinChild, 100u);
    EXPECT_EQ(band.cyMinChild, 100u);
    EXPECT_EQ(band.cx, 0u);
    EXPECT_EQ(band.wID, 0u);
    // out began as 12345, so -1 shows that the plug-in wrote it.
    EXPECT_EQ(out, -1);
    // Every byte other than the fields above is zero, and nothing past the 80 bytes is touched.
    REBARBANDINFOW expected = {};
    expected.cbSize = 80;
    expected.fMask = 369;
    expected.fStyle = 133;
    expected.hwndChild = band.hwndChild;
    expected.cxMinChild = expected.cyMinChild = 100;
    EXPECT_EQ(memcmp(buffer, &expected, 80), 0);
    for (size_t i = 80; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 0xCC) << "byte " << i;

    wchar_t className[64];
    GetClassNameW(band.hwndChild, className, 64);
    EXPECT_STREQ(className, L"ContainerClass");
    EXPECT_EQ(GetParent(band.hwndChild), HostMainWindow());
    // The plug-in creates its window hidden, and event 1 below must destroy it.
    EXPECT_FALSE(IsWindowVisible(band.hwndChild));
    EXPECT_EQ(plugin.Send(1), 1);
    EXPECT_FALSE(IsWindow(band.hwndChild));
}

TEST_F(PluginStart, EventCodesOutsideTheTableAnswerZero)
{
    RemoveSettings();
    DirectPlugin plugin;
    REBARBANDINFOW band;
    plugin.Send(0, reinterpret_cast<INT_PTR>(&band));
    EXPECT_EQ(plugin.Send(7), 0);
    // As an unsigned number -1 is the largest event code, so this covers the far end of the range,
    // while 7 lies close to the codes in use.
    EXPECT_EQ(plugin.Send(static_cast<UINT>(-1)), 0);
    EXPECT_EQ(plugin.Send(4), 1);
    EXPECT_EQ(plugin.Send(1), 1);
}

class PluginMenu : public PluginCase {};

TEST_F(PluginMenu, ItemStandsBeforeTheAnchorAndFollowsTheBand)
{
    RemoveSettings();
    ASSERT_TRUE(LoadPlugin());
    HMENU owner = nullptr;
    int position = -1;
    ASSERT_TRUE(FindMenuItem(HostMenu(), kBandMenuItem, &owner, &position));
    EXPECT_EQ(GetMenuItemID(owner, position + 1), kAnchorCommand);
    wchar_t text[64];
    GetMenuStringW(owner, position, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"varnuバー");
    EXPECT_TRUE(BandItemChecked());
    EXPECT_TRUE(BandShown());
}

TEST_F(PluginMenu, SavedHiddenStyleGivesHiddenBandAndUncheckedItem)
{
    // 141 is the default style 133 plus 8, RBBS_HIDDEN.
    WriteSettings("[setting]\r\nfStyle=141\r\n");
    ASSERT_TRUE(LoadPlugin());
    EXPECT_TRUE(ReadBand(RBBIM_STYLE).fStyle & RBBS_HIDDEN);
    EXPECT_FALSE(BandShown());
    EXPECT_FALSE(BandItemChecked());
}

class PluginSaveBand : public PluginCase {};

TEST_F(PluginSaveBand, EventSixWritesIndexStyleAndWidth)
{
    RemoveSettings();
    ASSERT_TRUE(LoadPlugin());
    // Read before the save, so the file is compared with the band as it stood. The fallback of -99
    // below makes a missing key fail instead of passing for a saved value.
    REBARBANDINFOW band = ReadBand(RBBIM_STYLE | RBBIM_SIZE);
    HostSaveLayout();
    EXPECT_EQ(ReadSetting(L"setting", L"index", -99), 0);
    EXPECT_EQ(ReadSetting(L"setting", L"fStyle", -99), static_cast<int>(band.fStyle));
    EXPECT_EQ(ReadSetting(L"setting", L"cx", -99), static_cast<int>(band.cx));
}

TEST_F(PluginSaveBand, SavedPlaceComesBack)
{
    WriteSettings("[setting]\r\nindex=0\r\ncx=321\r\nfStyle=133\r\n");
    ASSERT_TRUE(LoadPlugin());
    REBARBANDINFOW band = ReadBand(RBBIM_STYLE | RBBIM_SIZE);
    EXPECT_EQ(band.fStyle, 133u);
    // RB_IDTOINDEX answers -1 for an unknown id, so 0 shows both that the band exists and that it
    // stands first.
    EXPECT_EQ(SendMessageW(HostRebar(), RB_IDTOINDEX, HostBandId(), 0), 0);
}

class PluginUnload : public PluginCase {};

TEST_F(PluginUnload, HostWindowsGetTheirProceduresBack)
{
    RemoveSettings();
    LONG_PTR mainProc = GetWindowLongPtrW(HostMainWindow(), GWLP_WNDPROC);
    LONG_PTR volumeProc = GetWindowLongPtrW(HostVolumeBar(), GWLP_WNDPROC);
    LONG_PTR fontProc = GetWindowLongPtrW(HostFontWindow(), GWLP_WNDPROC);
    ASSERT_TRUE(LoadPlugin());
    EXPECT_NE(GetWindowLongPtrW(HostMainWindow(), GWLP_WNDPROC), mainProc);
    EXPECT_NE(GetWindowLongPtrW(HostVolumeBar(), GWLP_WNDPROC), volumeProc);
    EXPECT_NE(GetWindowLongPtrW(HostFontWindow(), GWLP_WNDPROC), fontProc);
    UnloadPlugin();
    EXPECT_EQ(GetWindowLongPtrW(HostMainWindow(), GWLP_WNDPROC), mainProc);
    EXPECT_EQ(GetWindowLongPtrW(HostVolumeBar(), GWLP_WNDPROC), volumeProc);
    EXPECT_EQ(GetWindowLongPtrW(HostFontWindow(), GWLP_WNDPROC), fontProc);
    // The host's own messages keep working with the DLL gone.
    HostTimerTick();
    SendMessageW(HostVolumeBar(), TBM_SETPOS, TRUE, 500);
    EXPECT_EQ(SendMessageW(HostVolumeBar(), TBM_GETPOS, 0, 0), 500);
}

bool IsTextCarrier(HWND window)
{
    wchar_t className[32] = L"";
    GetClassNameW(window, className, 32);
    return lstrcmpW(className, kTextCarrierClassName) == 0;
}

// The thread's text carriers: the window that the host writes the track's texts into.
BOOL CALLBACK CountTextCarrier(HWND window, LPARAM count)
{
    if (IsTextCarrier(window)) ++*reinterpret_cast<int *>(count);
    return TRUE;
}

int TextCarriers()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountTextCarrier, reinterpret_cast<LPARAM>(&count));
    return count;
}

int TextCarriersMade;

LRESULT CALLBACK CountTextCarrierMade(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && IsTextCarrier(reinterpret_cast<HWND>(wParam))) ++TextCarriersMade;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(PluginUnload, OneTextCarrierLivesFromStartToEnd)
{
    RemoveSettings();
    std::wstring folder = TempFolder(L"text-carrier");
    HostTrack one = TrackAt(WriteTrackFile(folder + L"\\one.mp3"));
    HostTrack two = TrackAt(WriteTrackFile(folder + L"\\two.mp3"));
    int before = TextCarriers();
    ASSERT_TRUE(LoadPlugin());
    EXPECT_EQ(TextCarriers(), before + 1) << "made at the start";

    HostClearLog();
    TextCarriersMade = 0;
    HHOOK hook = SetWindowsHookExW(WH_CBT, CountTextCarrierMade, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    bool played = PlayTracks({one, two}) && PlayTracks({two, one});
    PumpUntilIdle();
    UnhookWindowsHookEx(hook);
    ASSERT_TRUE(played);
    EXPECT_GT(HostGetLog().textQueries[0], 0) << "the host was asked for texts";
    EXPECT_EQ(TextCarriersMade, 0) << "every query goes through the one carrier";

    UnloadPlugin();
    EXPECT_EQ(TextCarriers(), before) << "gone at the end";
}

// Another plug-in's subclass, by replacing the procedure, on each host window the band hooks.
struct ForeignSubclass {
    HWND window;
    WNDPROC previous;
    int seen;
};
ForeignSubclass ForeignSubclasses[3];

LRESULT CALLBACK ForeignProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    for (ForeignSubclass &foreign : ForeignSubclasses) {
        if (foreign.window != window) continue;
        ++foreign.seen;
        return CallWindowProcW(foreign.previous, window, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The plug-in under a name of its own: the copy that this case may leave loaded for the rest of the run.
const wchar_t kKeptCopyName[] = L"tb_varnu_kept.dll";

std::wstring PluginCopy()
{
    std::wstring copy = TempFolder(L"plugin-under-a-subclass") + L"\\" + kKeptCopyName;
    EXPECT_TRUE(CopyFileW(PluginPath().c_str(), copy.c_str(), FALSE));
    return copy;
}

TEST_F(PluginUnload, ASubclassInstalledAfterTheBandsOutlivesTheUnload)
{
    RemoveSettings();
    const HWND windows[] = {HostMainWindow(), HostVolumeBar(), HostFontWindow()};
    LONG_PTR own[3];
    for (int i = 0; i < 3; ++i) own[i] = GetWindowLongPtrW(windows[i], GWLP_WNDPROC);
    std::wstring copy = PluginCopy();
    ASSERT_TRUE(HostLoadPlugin(copy.c_str()));
    PumpUntilIdle();
    for (int i = 0; i < 3; ++i) {
        ForeignSubclasses[i] = ForeignSubclass{windows[i], nullptr, 0};
        ForeignSubclasses[i].previous =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrW(windows[i], GWLP_WNDPROC, LONG_PTR(ForeignProc)));
    }
    UnloadPlugin();
    EXPECT_NE(GetModuleHandleW(kKeptCopyName), nullptr) << "kept while a window's chain may reach it";

    // Every message goes on reaching the other plug-in's procedure and the host's own.
    for (ForeignSubclass &foreign : ForeignSubclasses) foreign.seen = 0;
    HostClearLog();
    LRESULT hostFont = SendMessageW(HostFontWindow(), WM_GETFONT, 0, 0);
    HGDIOBJ otherFont = GetStockObject(DEFAULT_GUI_FONT);
    SendMessageW(HostMainWindow(), WM_TIMER, kHostTimer, 0);
    SendMessageW(HostMainWindow(), RegisterWindowMessageW(L"OrvuneNetRadioTitleChange"), 0, 0);
    SendMessageW(HostMainWindow(), WM_COMMAND, kBandMenuItem, 0);
    SendMessageW(HostVolumeBar(), TBM_SETPOS, TRUE, 500);
    SendMessageW(HostFontWindow(), WM_SETFONT, WPARAM(otherFont), FALSE);
    PumpUntilIdle();
    EXPECT_EQ(HostGetLog().command60460Seen, 1) << "the band's item is the host's once the band has left";
    EXPECT_EQ(SendMessageW(HostVolumeBar(), TBM_GETPOS, 0, 0), 500);
    EXPECT_EQ(SendMessageW(HostFontWindow(), WM_GETFONT, 0, 0), LRESULT(otherFont));
    for (int i = 0; i < 3; ++i) EXPECT_GT(ForeignSubclasses[i].seen, 0) << "window " << i;
    SendMessageW(HostFontWindow(), WM_SETFONT, WPARAM(hostFont), FALSE);

    // The other plug-in leaves; the kept DLL starts again and, with nothing on top, leaves the windows as they were.
    for (const ForeignSubclass &foreign : ForeignSubclasses)
        SetWindowLongPtrW(foreign.window, GWLP_WNDPROC, LONG_PTR(foreign.previous));
    ASSERT_TRUE(HostLoadPlugin(copy.c_str()));
    PumpUntilIdle();
    UnloadPlugin();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GetWindowLongPtrW(windows[i], GWLP_WNDPROC), own[i]) << "window " << i;
}

TEST_F(PluginUnload, LoadsAgainAfterAnUnload)
{
    RemoveSettings();
    // Windows does not unregister a DLL's window classes when the DLL is unloaded, so the second
    // round shows whether the first left something behind that hinders a new start.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(LoadPlugin()) << "round " << round;
        HWND bar = BarWindowOfBand();
        wchar_t className[64] = L"";
        GetClassNameW(bar, className, 64);
        EXPECT_STREQ(className, L"ContainerClass");
        UnloadPlugin();
    }
}

}  // namespace
