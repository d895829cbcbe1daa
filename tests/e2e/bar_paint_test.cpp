// What the painted bar shows on screen.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

namespace {

bool AnyPixelOf(HWND window, const RECT &area, COLORREF colour)
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (ScreenPixel(window, x, y) == colour) return true;
    return false;
}

class BarPaint : public PluginCase {};

TEST_F(BarPaint, SmallLayoutLinesRunUnderTheArt)
{
    WriteSettings("[setting]\r\nminibar=1\r\n");
    ASSERT_TRUE(LoadPlugin());
    HWND bar = BarWindowOfBand();
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    struct {
        int volume, seek, volumeEnd, seekEnd;
    } cases[] = {{1000, 1000, 96, 96}, {500, 250, 48, 24}, {0, 1000, 0, 96}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << ", seek " << c.seek);
        SendMessageW(HostVolumeBar(), TBM_SETPOS, TRUE, c.volume);
        SendMessageW(HostSeekBar(), TBM_SETPOS, TRUE, c.seek);
        RepaintNow(bar);
        for (int x = 0; x < 100; ++x) {
            EXPECT_EQ(ScreenPixel(bar, x, 97) == highlight, x < c.volumeEnd) << "volume line at x " << x;
            EXPECT_EQ(ScreenPixel(bar, x, 98) == highlight, x < c.seekEnd) << "seek line at x " << x;
        }
        EXPECT_NE(ScreenPixel(bar, 10, 96), highlight);
        EXPECT_NE(ScreenPixel(bar, 10, 99), highlight);
    }
}

TEST_F(BarPaint, VolumeTextFollowsTheHostControl)
{
    RemoveSettings();
    ASSERT_TRUE(LoadPlugin());
    HWND bar = BarWindowOfBand();
    COLORREF text = GetSysColor(COLOR_BTNTEXT);
    RECT volumeText = {110, 60, 210, 80};
    SendMessageW(HostVolumeBar(), TBM_SETPOS, TRUE, 995);
    RepaintNow(bar);
    EXPECT_TRUE(AnyPixelOf(bar, volumeText, text));
    UnloadPlugin();
    WriteSettings("[setting]\r\nvolume=0\r\n");
    ASSERT_TRUE(LoadPlugin());
    RepaintNow(BarWindowOfBand());
    RECT row = {110, 75, 210, 100};  // four rows of 25: the time text takes the fourth
    EXPECT_TRUE(AnyPixelOf(BarWindowOfBand(), row, text));
    RECT emptyRow = {110, 60, 210, 74};
    EXPECT_FALSE(AnyPixelOf(BarWindowOfBand(), emptyRow, text));
}

// One screenshot of the band per layout, kept with the test output for people to look at.
TEST_F(BarPaint, ScreenshotPerLayout)
{
    struct {
        const char *name;
        const char *ini;
    } layouts[] = {
        {"default", ""},
        {"albumart-off", "[setting]\r\nalbumart=0\r\n"},
        {"minibar", "[setting]\r\nminibar=1\r\n"},
        {"volume-off", "[setting]\r\nvolume=0\r\n"},
        {"both-off", "[setting]\r\nvolume=0\r\nseek=0\r\n"},
        {"height-60", "[setting]\r\nbandheight=60\r\n"},
        {"font-bold", "[font]\r\nname=Tahoma\r\nsize=11\r\nbold=1\r\n"},
    };
    std::wstring folder = TempFolder(L"layout-shots");
    SendMessageW(HostVolumeBar(), TBM_SETPOS, TRUE, 750);
    for (const auto &layout : layouts) {
        WriteSettings(layout.ini);
        ASSERT_TRUE(LoadPlugin()) << layout.name;
        HWND bar = BarWindowOfBand();
        RepaintNow(bar);
        std::wstring name(layout.name, layout.name + strlen(layout.name));
        EXPECT_TRUE(HostSaveScreenshot(bar, (folder + L"\\" + name + L".png").c_str())) << layout.name;
        UnloadPlugin();
    }
}

}  // namespace
