// What the painted bar shows on screen.
#include <gtest/gtest.h>

#include "tests/e2e/bar_texts.h"
#include "tests/e2e/e2e_support.h"

namespace {

// The right and bottom edges are excluded, so an empty area gives false. Colours must match
// exactly.
bool AnyPixelOf(HWND window, const RECT &area, COLORREF colour)
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (ScreenPixel(window, x, y) == colour) return true;
    return false;
}

const COLORREF kWhite = RGB(255, 255, 255);

// Loads nothing itself: each test writes or removes the settings first and then calls LoadPlugin.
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
        // The positions are set on the host's own controls; the repaint then makes the bar draw
        // from them.
        SendMessageW(HostVolumeBar(), TBM_SETPOS, TRUE, c.volume);
        SendMessageW(HostSeekBar(), TBM_SETPOS, TRUE, c.seek);
        RepaintNow(bar);
        for (int x = 0; x < 100; ++x) {
            // Compares two truth values, so a line that is too long fails just like one that is
            // too short.
            EXPECT_EQ(ScreenPixel(bar, x, 97) == highlight, x < c.volumeEnd) << "volume line at x " << x;
            EXPECT_EQ(ScreenPixel(bar, x, 98) == highlight, x < c.seekEnd) << "seek line at x " << x;
        }
        // The rows directly above and below the two lines must be free, which fixes each line at
        // one pixel in height.
        EXPECT_NE(ScreenPixel(bar, 10, 96), highlight);
        EXPECT_NE(ScreenPixel(bar, 10, 99), highlight);
    }
}

TEST_F(BarPaint, VolumeTextFollowsTheHostControl)
{
    RemoveSettings();
    ASSERT_TRUE(LoadPlugin());
    HWND bar = BarWindowOfBand();
    BarRect area = LayoutOfBar(kDefaultLayout).areas[kHitVolumeText];
    struct {
        int volume;
        const wchar_t *text;
    } cases[] = {{995, L"99%"}, {1000, L"100%"}, {505, L"50%"}, {0, L"0%"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.volume);
        SendMessageW(HostVolumeBar(), TBM_SETPOS, TRUE, c.volume);
        RepaintNow(bar);
        ScreenImage shown = CaptureClient(bar);
        // The expected text is drawn on the ground colour taken from this same capture, so both
        // masks measure ink against the same ground.
        PixelMask expected = BarTextAsDrawn(shown, HostFont(), c.text, area, kCentredText);
        // An empty mask would equal that of a bar showing no text, and the comparison would prove
        // nothing.
        ASSERT_GT(expected.Count(), 0u);
        EXPECT_EQ(ShownBarText(shown, area), expected);
    }
    // The plug-in is unloaded before the settings change, so that the next load starts with the
    // new ones.
    UnloadPlugin();
    COLORREF text = GetSysColor(COLOR_BTNTEXT);
    WriteSettings("[setting]\r\nvolume=0\r\n");
    ASSERT_TRUE(LoadPlugin());
    RepaintNow(BarWindowOfBand());
    RECT row = {110, 75, 210, 100};  // four rows of 25: the time text takes the fourth
    EXPECT_TRUE(AnyPixelOf(BarWindowOfBand(), row, text));
    // These lines belong to the third row, y 50 to 74, where no text may appear now that the time
    // stands in the fourth.
    RECT emptyRow = {110, 60, 210, 74};
    EXPECT_FALSE(AnyPixelOf(BarWindowOfBand(), emptyRow, text));
}

// One screenshot of the band per layout, kept with the test output for people to
// look at: it holds the band as the screen shows it, in that layout, with its texts.
TEST_F(BarPaint, ScreenshotPerLayout)
{
    const int kFontBoldSize = 11;
    struct {
        const char *name;
        const char *ini;
        BarLayoutSettings layout;
        bool ownFont;  // the bold Tahoma of the settings, else the host's font
    } layouts[] = {
        {"default", "", kDefaultLayout, false},
        {"albumart-off", "[setting]\r\nalbumart=0\r\n", {0, 0, 1, 1, 100, 100, -1, -1}, false},
        {"minibar", "[setting]\r\nminibar=1\r\n", {1, 1, 1, 1, 100, 100, -1, -1}, false},
        {"volume-off", "[setting]\r\nvolume=0\r\n", {1, 0, 0, 1, 100, 100, -1, -1}, false},
        {"both-off", "[setting]\r\nvolume=0\r\nseek=0\r\n", {1, 0, 0, 0, 100, 100, -1, -1}, false},
        {"height-60", "[setting]\r\nbandheight=60\r\n", kDefaultLayout, false},
        {"font-bold", "[font]\r\nname=Tahoma\r\nsize=11\r\nbold=1\r\n", kDefaultLayout, true},
    };
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    HFONT bold =
        CreateFontW(-MulDiv(kFontBoldSize, dpi, 72), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    std::wstring folder = TempFolder(L"layout-shots");
    SendMessageW(HostVolumeBar(), TBM_SETPOS, TRUE, 750);
    for (const auto &layout : layouts) {
        SCOPED_TRACE(layout.name);
        WriteSettings(layout.ini);
        ASSERT_TRUE(LoadPlugin());
        HWND bar = BarWindowOfBand();
        RepaintNow(bar);
        std::wstring path = folder + L"\\" + std::wstring(layout.name, layout.name + strlen(layout.name)) + L".png";
        EXPECT_TRUE(HostSaveScreenshot(bar, path.c_str()));
        ScreenImage shot = ReadPictureFile(path);
        ScreenImage shown = CaptureClient(bar);
        // The texts are as wide as the band made them for its font: their trackbars begin where they end.
        int volumeTextRight = ChildRect(BarTrackbar(1), bar).left, timeTextRight = ChildRect(BarTrackbar(0), bar).left;
        UnloadPlugin();
        ASSERT_EQ(shot.width, shown.width);
        ASSERT_EQ(shot.height, shown.height);
        EXPECT_TRUE(shot.pixels == shown.pixels) << "the screenshot holds what the screen shows";

        BarLayout at = ComputeBarLayout(shot.width, shot.height, layout.layout);
        at.areas[kHitVolumeText].right = volumeTextRight;
        at.areas[kHitTimeText].right = timeTextRight;
        // The art frame's edge stands out from the bar's ground, which the empty first text row shows.
        BarRect firstRow = at.areas[kHitTextLine1];
        COLORREF ground = shot.At(firstRow.left + 1, firstRow.top + 1);
        EXPECT_EQ(shot.At(0, shot.height / 2) != ground, layout.layout.albumart != 0) << "the art frame's edge";
        if (layout.layout.albumart) {
            EXPECT_EQ(shot.At(at.artWidth / 2, at.artHeight / 2), kWhite) << "the empty art view";
        }
        HFONT font = layout.ownFont ? bold : HostFont();
        struct {
            bool shown;
            HitArea area;
            const wchar_t *text;
        } texts[] = {{layout.layout.volume != 0, kHitVolumeText, L"75%"},
                     {layout.layout.seek != 0, kHitTimeText, L"00:00 / 00:00"}};
        for (const auto &t : texts) {
            if (!t.shown) continue;
            PixelMask expected = BarTextAsDrawn(shot, font, t.text, at.areas[t.area], kCentredText);
            EXPECT_GT(expected.Count(), 0u);
            EXPECT_EQ(ShownBarText(shot, at.areas[t.area]), expected)
                << "the text " << testing::PrintToString(std::wstring(t.text));
        }
    }
    DeleteObject(bold);
}

}  // namespace
