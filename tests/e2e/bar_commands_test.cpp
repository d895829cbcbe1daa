// The bar's commands and the marks of its context menu.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

namespace {

const UINT kUnknownCommand = 40399;  // no command of the menu: nothing happens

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

TEST_F(BarCommands, TogglesChangeTheLayoutAndAreSaved)
{
    HWND bar = BarWindowOfBand();
    Command(kCommandAlbumArt);
    EXPECT_EQ(ChildRect(BarChild(WC_LISTVIEWW), bar).right, 0) << "album art off";
    Command(kCommandVolume);
    EXPECT_FALSE(IsWindowVisible(BarTrackbar(1)));
    EXPECT_EQ(ChildRect(BarTrackbar(0), bar).top, 75) << "four rows of 25: the seek bar takes row 3";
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
    UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadMenuTimer);
    ParkCursorAwayFromHost();
    SendMessageW(ArtViewWindow(), WM_RBUTTONUP, 0, 0);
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

}  // namespace
