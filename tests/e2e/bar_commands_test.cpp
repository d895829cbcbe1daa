// The bar's commands, the marks of its context menu and its version box.
#include <cwchar>
#include <gtest/gtest.h>
#include <string>

#include "tests/e2e/e2e_support.h"

namespace {

const UINT kUnknownCommand = 40399;  // no command of the menu: nothing happens

// SendMessageW returns once the bar has handled the command; the pump then lets posted messages
// run before a test reads the result.
void Command(UINT id)
{
    SendMessageW(BarWindowOfBand(), WM_COMMAND, id, 0);
    PumpUntilIdle();
}

class BarCommands : public PluginCase {
protected:
    void SetUp() override
    {
        WriteSettings(settings_);
        ASSERT_TRUE(LoadPlugin());
    }
    std::string settings_;
};

TEST_F(BarCommands, BandHeight)
{
    struct {
        UINT command;
        UINT height;
    } steps[] = {{kCommandSmall, 80}, {kCommandLarge, 120}, {kCommandNormal, 100},
                 {kCommandGrow, 110}, {kCommandGrow, 120},  {kCommandShrink, 110}};
    for (const auto &step : steps) {
        Command(step.command);
        EXPECT_EQ(BandHeight(), step.height) << "after " << step.command;
        EXPECT_EQ(ReadBand(RBBIM_CHILDSIZE).cxMinChild, step.height);
    }
    UnloadPlugin();
    EXPECT_EQ(ReadSetting(L"setting", L"bandheight", 0), 110);
}

class BarCommandsLowBand : public BarCommands {
protected:
    BarCommandsLowBand() { settings_ = "[setting]\r\nbandheight=45\r\n"; }
};

TEST_F(BarCommandsLowBand, ShrinkingStopsAtForty)
{
    Command(kCommandShrink);
    EXPECT_EQ(BandHeight(), 35u);
    Command(kCommandShrink);
    EXPECT_EQ(BandHeight(), 35u);
}

class BarCommandsHighBand : public BarCommands {
protected:
    BarCommandsHighBand() { settings_ = "[setting]\r\nbandheight=395\r\n"; }
};

TEST_F(BarCommandsHighBand, GrowingStopsAtTheSettingsFilesTop)
{
    Command(kCommandGrow);
    EXPECT_EQ(BandHeight(), 400u);
    Command(kCommandGrow);
    EXPECT_EQ(BandHeight(), 400u);
    UnloadPlugin();
    EXPECT_EQ(ReadSetting(L"setting", L"bandheight", 0), 400);
}

TEST_F(BarCommands, TogglesChangeTheLayoutAndAreSaved)
{
    HWND bar = BarWindowOfBand();
    Command(kCommandAlbumArt);
    EXPECT_EQ(ChildRect(BarChild(WC_LISTVIEWW), bar).right, 0) << "album art off";
    Command(kCommandVolume);
    EXPECT_FALSE(IsWindowVisible(BarTrackbar(1)));
    EXPECT_EQ(ChildRect(BarTrackbar(0), bar).top, 77) << "four rows of 25: the seek bar, 20 high, centred on row 3";
    Command(kCommandSeek);
    EXPECT_FALSE(IsWindowVisible(BarTrackbar(0)));
    Command(kCommandSeek);
    EXPECT_TRUE(IsWindowVisible(BarTrackbar(0)));
    Command(kCommandEmbeddedArt);
    Command(kCommandArchiveArt);
    Command(kUnknownCommand);
    UnloadPlugin();
    struct {
        const wchar_t *key;
        int value;
    } saved[] = {{L"albumart", 0}, {L"volume", 0}, {L"seek", 1}, {L"albumartapic", 0}, {L"albumartarchive", 0}};
    for (const auto &s : saved) EXPECT_EQ(ReadSetting(L"setting", s.key, -9), s.value) << s.key;
}

// The marks of the context menu while it is open, read by a timer inside its modal loop.
struct MenuMarks {
    UINT states[kCommandCount];  // from kFirstCommand on
    bool seen;
};
// A timer procedure cannot return a result, so ReadMenuTimer leaves it here for OpenMenu.
MenuMarks Marks;

void CALLBACK ReadMenuTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (!popup) return;
    KillTimer(nullptr, id);
    // The top popup is the context menu itself; its items and sub-menus hold the marks.
    HMENU menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    for (UINT i = 0; i < kCommandCount; ++i) Marks.states[i] = GetMenuState(menu, kFirstCommand + i, MF_BYCOMMAND);
    Marks.seen = true;
    EndMenu();
}

MenuMarks OpenMenu()
{
    Marks = MenuMarks{};
    // Has to be set before the click, because the call that opens the menu does not return while
    // the menu is open.
    UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadMenuTimer);
    ParkCursorAwayFromHost();
    SendMessageW(ArtViewWindow(), WM_RBUTTONUP, 0, 0);
    // Needed when no menu appeared and the timer is still running; seen is then false.
    KillTimer(nullptr, timer);
    return Marks;
}

TEST_F(BarCommands, MenuMarksFollowTheSettings)
{
    MenuMarks marks = OpenMenu();
    ASSERT_TRUE(marks.seen);
    EXPECT_TRUE(marks.states[1] & MF_CHECKED) << "radio mark on the normal size";
    EXPECT_FALSE(marks.states[0] & MF_CHECKED);
    EXPECT_TRUE(marks.states[3] & MF_CHECKED) << "album art";
    EXPECT_TRUE(marks.states[6] & MF_CHECKED) << "volume bar";
    EXPECT_TRUE(marks.states[7] & MF_CHECKED) << "seek bar";

    Command(kCommandGrow);
    Command(kCommandAlbumArt);
    marks = OpenMenu();
    ASSERT_TRUE(marks.seen);
    for (int size = 0; size < 3; ++size) EXPECT_FALSE(marks.states[size] & MF_CHECKED) << "height 110 has no mark";
    EXPECT_FALSE(marks.states[3] & MF_CHECKED);
    EXPECT_TRUE(marks.states[4] & MF_GRAYED);
    EXPECT_TRUE(marks.states[5] & MF_GRAYED);
    EXPECT_TRUE(marks.states[4] & MF_CHECKED) << "greyed items keep their marks";
    EXPECT_TRUE(marks.states[5] & MF_CHECKED);
}

// A message box of this thread as it showed, read and closed by a timer inside its modal loop.
struct ShownMessageBox {
    HWND window, owner;
    std::wstring caption, text;
    bool ownerEnabled;
};
ShownMessageBox Box;

BOOL CALLBACK FindMessageBox(HWND window, LPARAM found)
{
    wchar_t className[16] = L"";
    GetClassNameW(window, className, ARRAYSIZE(className));
    if (wcscmp(className, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND *>(found) = window;
    return FALSE;
}

void CALLBACK ReadMessageBoxTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindMessageBox, reinterpret_cast<LPARAM>(&box));
    if (!box) return;
    KillTimer(nullptr, id);
    wchar_t text[256] = L"";
    GetWindowTextW(box, text, ARRAYSIZE(text));
    Box.caption = text;
    const int kMessageBoxTextId = 0xFFFF;  // the static control that holds a message box's text
    GetDlgItemTextW(box, kMessageBoxTextId, text, ARRAYSIZE(text));
    Box.text = text;
    Box.window = box;
    Box.owner = GetWindow(box, GW_OWNER);
    Box.ownerEnabled = IsWindowEnabled(Box.owner) != FALSE;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(BarCommands, LastMenuItemShowsTheVersionOverThePlayer)
{
    Box = ShownMessageBox{};
    UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadMessageBoxTimer);
    std::vector<ShownMenuItem> items = ChooseLastMenuItem(ArtViewWindow(), WM_RBUTTONUP, 0, 0);
    EXPECT_TRUE(PumpUntil([] { return Box.window && !IsWindow(Box.window); }));
    KillTimer(nullptr, timer);

    ASSERT_GE(items.size(), 2u);
    EXPECT_TRUE(items[items.size() - 2].separator);
    EXPECT_FALSE(items.back().separator);
    EXPECT_EQ(items.back().text, L"バージョン情報...");
    EXPECT_EQ(Box.owner, HostMainWindow());
    EXPECT_FALSE(Box.ownerEnabled) << "the player waits for the box";
    EXPECT_TRUE(IsWindowEnabled(HostMainWindow())) << "and takes input again once it is closed";
    EXPECT_EQ(Box.caption, L"varnuバーのバージョン情報");
    EXPECT_EQ(Box.text,
              L"varnuバー（アルバムアート表示バンド）\nバージョン 0.6.0.0\nCopyright (c) 2026 the tb_varnu developers");
}

}  // namespace
