// The bar in its band: children, layout, settings file and painting.
#include <wchar.h>

#include <gtest/gtest.h>
#include <sstream>

#include "bar/bar_layout.h"
#include "tests/e2e/e2e_support.h"

namespace {

// The layout the cases expect when no settings file exists. It has to stay in step with the
// defaults that FirstEndWritesTheDefaults lists, and LayoutFollowsTheSettings copies it and
// changes the keys its own file sets.
const BarLayoutSettings kDefaultLayout = {1, 0, 1, 1, 100, 100, -1, -1};

// Compares in the parent's client coordinates. The four checks are separate expectations, so one
// run reports all the wrong edges, with the child's name in the message.
void ExpectAt(HWND child, HWND parent, const BarRect &r, const char *what)
{
    RECT at = ChildRect(child, parent);
    EXPECT_EQ(at.left, r.left) << what;
    EXPECT_EQ(at.top, r.top) << what;
    EXPECT_EQ(at.right, r.right) << what;
    EXPECT_EQ(at.bottom, r.bottom) << what;
}

// A client rectangle starts at 0,0, so its right and bottom are the width and height.
SIZE ClientSize(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    return SIZE{r.right, r.bottom};
}

// Feeds the bar's real client size to ComputeBarLayout and compares the windows with the answer.
// The settings passed in must be those the loaded plug-in is using, and the band must exist.
void ExpectChildrenWhereLayoutSays(const BarLayoutSettings &settings)
{
    HWND bar = BarWindowOfBand();
    SIZE size = ClientSize(bar);
    BarLayout layout = ComputeBarLayout(size.cx, size.cy, settings);
    HWND frame = BarChild(WC_LISTVIEWW);
    ExpectAt(frame, bar, BarRect{0, 0, layout.artWidth, layout.artHeight}, "art frame");
    // The view is measured against the frame's client area, not its outer size, because the frame
    // has a client edge.
    SIZE frameClient = ClientSize(frame);
    SIZE view = ClientSize(ArtViewWindow());
    EXPECT_EQ(view.cx, frameClient.cx);
    EXPECT_EQ(view.cy, frameClient.cy);
    ExpectAt(BarTrackbar(1), bar, layout.volumeBar, "volume bar");
    ExpectAt(BarTrackbar(0), bar, layout.seekBar, "seek bar");
}

class BarWindow : public PluginCase {};

TEST_F(BarWindow, ChildrenStandWhereTheLayoutSays)
{
    RemoveSettings();
    ASSERT_TRUE(LoadPlugin());
    HWND bar = BarWindowOfBand();
    EXPECT_EQ(ClientSize(bar).cy, 100);
    ExpectChildrenWhereLayoutSays(kDefaultLayout);
    EXPECT_TRUE(IsWindowVisible(BarTrackbar(1)));
    EXPECT_TRUE(IsWindowVisible(BarTrackbar(0)));
    EXPECT_FALSE(IsWindowEnabled(BarTrackbar(0))) << "the seek bar starts disabled";
    EXPECT_EQ(SendMessageW(BarTrackbar(1), TBM_GETRANGEMAX, 0, 0), 1000);
    EXPECT_EQ(SendMessageW(BarTrackbar(0), TBM_GETRANGEMAX, 0, 0), 1000);
    // The low 16 bits hold the styles that belong to the control's class. Masking drops general
    // bits such as visible and disabled, which may differ between the two bars.
    EXPECT_EQ(GetWindowLongW(BarTrackbar(0), GWL_STYLE) & 0xFFFF, 0x1010);
    EXPECT_EQ(GetWindowLongW(BarTrackbar(1), GWL_STYLE) & 0xFFFF, 0x1018);
    EXPECT_TRUE(GetWindowLongW(BarChild(WC_LISTVIEWW), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

TEST_F(BarWindow, LayoutFollowsTheSettings)
{
    WriteSettings("[setting]\r\nalbumart=0\r\nvolumebarwidth=50\r\nseektextwidth=80\r\n");
    ASSERT_TRUE(LoadPlugin());
    BarLayoutSettings settings = kDefaultLayout;
    settings.albumart = 0;
    settings.volumebarwidth = 50;
    settings.seektextwidth = 80;
    ExpectChildrenWhereLayoutSays(settings);
    // A literal edge, because the helper above takes its expectation from ComputeBarLayout; this
    // one holds independently of that function.
    EXPECT_EQ(ChildRect(BarTrackbar(1), BarWindowOfBand()).left, 110);
}

// Heights the menu and Ctrl + wheel reach below 80, where the trackbars keep their 16 pixels:
// both trackbars and their thumbs lie whole inside the band.
TEST_F(BarWindow, SmallHeightsKeepTheTrackbarsInsideTheBand)
{
    for (int height : {40, 50, 60, 70}) {
        for (int minibar : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "height " << height << ", minibar " << minibar);
            std::ostringstream ini;
            ini << "[setting]\r\nbandheight=" << height << "\r\nminibar=" << minibar << "\r\n";
            WriteSettings(ini.str());
            ASSERT_TRUE(LoadPlugin());
            HWND bar = BarWindowOfBand();
            SIZE size = ClientSize(bar);
            EXPECT_EQ(size.cy, height);
            BarLayoutSettings settings = kDefaultLayout;
            settings.minibar = minibar;
            ExpectChildrenWhereLayoutSays(settings);
            for (HWND trackbar : {BarTrackbar(1), BarTrackbar(0)}) {
                RECT at = ChildRect(trackbar, bar), thumb = {};
                EXPECT_TRUE(at.top >= 0 && at.bottom <= size.cy) << "trackbar rows " << at.top << ".." << at.bottom;
                SendMessageW(trackbar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
                EXPECT_TRUE(thumb.top >= 0 && thumb.bottom <= at.bottom - at.top)
                    << "thumb rows " << thumb.top << ".." << thumb.bottom;
            }
            UnloadPlugin();
        }
    }
}

// At a large height each trackbar's thumb sits on its text's row, its middle on the row's.
TEST_F(BarWindow, LargeHeightsCentreTheTrackbarsOnTheirTextRows)
{
    for (int height : {100, 200, 400}) {
        SCOPED_TRACE(testing::Message() << "height " << height);
        std::ostringstream ini;
        ini << "[setting]\r\nbandheight=" << height << "\r\n";
        WriteSettings(ini.str());
        ASSERT_TRUE(LoadPlugin());
        HWND bar = BarWindowOfBand();
        int row = height / 5;
        const struct {
            HWND trackbar;
            int rowTop;
        } bars[] = {{BarTrackbar(1), 3 * row}, {BarTrackbar(0), 4 * row}};
        for (const auto &b : bars) {
            RECT at = ChildRect(b.trackbar, bar), thumb = {};
            SendMessageW(b.trackbar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
            int thumbMiddle = at.top + (thumb.top + thumb.bottom) / 2, rowMiddle = b.rowTop + row / 2;
            EXPECT_LE(abs(thumbMiddle - rowMiddle), 3)
                << "thumb rows " << at.top + thumb.top << ".." << at.top + thumb.bottom;
        }
        UnloadPlugin();
    }
}

// At the screen's DPI (the run repeats this case at 120 and 144), with the player's
// font and a larger configured one, the volume and time texts are at least as wide
// as their widest texts, and their configured widths grow with the DPI.
TEST_F(BarWindow, TheVolumeAndTimeTextsFitAtEveryDpiAndFont)
{
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const struct {
        const char *what;
        const char *settings;
        int points;  // 0: the player's font
    } cases[] = {
        {"the player's font", "", 0},
        {"a configured 16-point font", "[font]\r\nname=Tahoma\r\nsize=16\r\n", 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WriteSettings(c.settings);
        ASSERT_TRUE(LoadPlugin());
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(HostFontWindow(), WM_GETFONT, 0, 0));
        HFONT made = nullptr;
        if (c.points) {
            LOGFONTW wanted = {};
            wanted.lfHeight = -MulDiv(c.points, dpi, 72);
            wanted.lfCharSet = DEFAULT_CHARSET;
            wcscpy(wanted.lfFaceName, L"Tahoma");
            font = made = CreateFontIndirectW(&wanted);
        }
        HWND bar = BarWindowOfBand();
        int textsLeft = ChildRect(GetParent(ArtViewWindow()), bar).right + 10;
        int volumeText = ChildRect(BarTrackbar(1), bar).left - textsLeft;
        int timeText = ChildRect(BarTrackbar(0), bar).left - textsLeft;
        EXPECT_GE(volumeText, TextExtentIn(font, L"100%"));
        EXPECT_GE(timeText, TextExtentIn(font, L"88:88 / 88:88"));
        EXPECT_GE(volumeText, MulDiv(100, dpi, 96)) << "the default width, 100 at 96 DPI";
        EXPECT_GE(timeText, MulDiv(100, dpi, 96));
        if (made) DeleteObject(made);
        UnloadPlugin();
    }
}

// The settings file as UTF-8: the band creates it as UTF-16LE after a byte-order mark.
std::string SettingsFileText()
{
    std::string bytes = ReadSettingsText();
    // Text without the mark is returned byte for byte. A file shorter than two bytes leaves here
    // too, so the subtraction of 2 below cannot wrap around.
    if (bytes.compare(0, 2, "\xFF\xFE") != 0) return bytes;
    std::wstring wide(reinterpret_cast<const wchar_t *>(bytes.data() + 2), (bytes.size() - 2) / 2);
    // One UTF-16 unit needs at most three UTF-8 bytes, and a surrogate pair needs four for its two
    // units, so the buffer is large enough; the resize then cuts it to the length written.
    std::string text(wide.size() * 3, '\0');
    text.resize(
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), &text[0], int(text.size()), nullptr, nullptr));
    return text;
}

// The file Wine's profile writer leaves, as "section/key=value" lines in file order.
std::vector<std::string> SettingsLines()
{
    std::istringstream text(SettingsFileText());
    std::vector<std::string> lines;
    std::string line, section;
    while (std::getline(text, line)) {
        // getline splits at the line feed and leaves the carriage return of a Windows line ending
        // behind.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // A header loses its brackets and becomes the prefix of the lines after it: "[font]" has 6
        // characters, so 4 are taken from position 1, giving "font".
        if (line.front() == '[')
            section = line.substr(1, line.size() - 2);
        else
            lines.push_back(section + "/" + line);
    }
    return lines;
}

class BarSettings : public PluginCase {};

TEST_F(BarSettings, FirstEndWritesTheDefaults)
{
    RemoveSettings();
    ASSERT_TRUE(LoadPlugin());
    UnloadPlugin();
    std::vector<std::string> expected = {
        "font/name=",
        "font/size=9",
        "font/bold=0",
        "font/italic=0",
        "setting/bandheight=100",
        "setting/seekrev=1",
        "setting/albumart=1",
        "setting/albumartapic=1",
        "setting/albumartarchive=1",
        "setting/volume=1",
        "setting/seek=1",
        "setting/volumetextwidth=100",
        "setting/seektextwidth=100",
        "setting/volumebarwidth=-1",
        "setting/seekbarwidth=-1",
        "setting/minibar=0",
    };
    // Comparing whole lists makes a missing key, an extra key and a changed order fail alike.
    EXPECT_EQ(SettingsLines(), expected);
    EXPECT_EQ(ReadSetting(L"setting", L"volumebarwidth", 0), -1);

    // The written file reads back: "-1" still fills the row.
    ASSERT_TRUE(LoadPlugin());
    ExpectChildrenWhereLayoutSays(kDefaultLayout);
}

TEST_F(BarSettings, PreparedFileIsHonoured)
{
    WriteSettings(
        "[font]\r\nname=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn\r\n"
        "[setting]\r\nbandheight=80\r\nvolume=0\r\ndebug=1\r\n");
    ASSERT_TRUE(LoadPlugin());
    REBARBANDINFOW band = ReadBand(RBBIM_CHILDSIZE);
    // bandheight=80 is expected as both the minimum width and the minimum height of the band.
    EXPECT_EQ(band.cxMinChild, 80u);
    EXPECT_EQ(band.cyMinChild, 80u);
    EXPECT_FALSE(IsWindowVisible(BarTrackbar(1)));
    EXPECT_TRUE(IsWindowVisible(BarTrackbar(0)));
    UnloadPlugin();
    // The file's name has 40 letters and 31 come back, which is what a LOGFONTW face name holds
    // beside its terminator (LF_FACESIZE is 32).
    EXPECT_EQ(ReadSettingText(L"font", L"name"), L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde");
    EXPECT_EQ(ReadSetting(L"setting", L"bandheight", 0), 80);
    // The fallback is 9, so a key that vanished from the file cannot pass for the expected 0.
    EXPECT_EQ(ReadSetting(L"setting", L"volume", 9), 0);
    EXPECT_EQ(ReadSetting(L"setting", L"debug", 9), 1) << "kept as the user wrote it";
}

TEST_F(BarSettings, BorrowedHostFontIsNeverDeleted)
{
    RemoveSettings();
    HFONT hostFont = reinterpret_cast<HFONT>(SendMessageW(HostFontWindow(), WM_GETFONT, 0, 0));
    ASSERT_NE(hostFont, nullptr);
    ASSERT_TRUE(LoadPlugin());
    RepaintNow(BarWindowOfBand());
    UnloadPlugin();
    LOGFONTW font;
    // GetObjectW returns 0 for a handle that has been deleted, so a nonzero result shows that the
    // host's font outlived the unload.
    EXPECT_NE(GetObjectW(hostFont, sizeof font, &font), 0);
}

}  // namespace
