// The bar following the host's volume control and font window.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

namespace {

LRESULT VolumeBarPos()
{
    return SendMessageW(BarTrackbar(1), TBM_GETPOS, 0, 0);
}

class HostVolumeHook : public PluginCase {};

TEST_F(HostVolumeHook, VolumeBarMirrorsTheHostControlClamped)
{
    RemoveSettings();
    ASSERT_TRUE(LoadPlugin());
    SendMessageW(HostVolumeBar(), TBM_SETPOS, TRUE, 750);
    EXPECT_NE(VolumeBarPos(), 750) << "posted, so it arrives one message later";
    // The wait ends once the position arrives; the expectation after it repeats the test so that a
    // wait that ran out is reported.
    PumpUntil([] { return VolumeBarPos() == 750; });
    EXPECT_EQ(VolumeBarPos(), 750);
    // Each expected position differs from the one before it, starting from 750, so a wait cannot
    // be satisfied by the position left over from the previous case.
    struct {
        LPARAM sent;
        LRESULT mirrored;
    } cases[] = {{1200, 1000}, {-5, 0}, {1000, 1000}, {0, 0}};
    for (const auto &c : cases) {
        SendMessageW(HostVolumeBar(), TBM_SETPOS, TRUE, c.sent);
        PumpUntil([&] { return VolumeBarPos() == c.mirrored; });
        EXPECT_EQ(VolumeBarPos(), c.mirrored) << "host sent " << c.sent;
    }
}

// The last pixel column of text in the first text row: about the text's extent, less
// the last letter's side bearing.
const int kExtentSlack = 5;
// Looks at rows 0 to 19 from column 110, where the track's text begins in the default layout. A
// pixel counts when it has exactly the button text colour, so blended edge pixels are passed over.
// Returns 0 if there is no text.
int TextRowEnd(HWND bar)
{
    RepaintNow(bar);
    ScreenImage image = CaptureClient(bar);
    COLORREF text = GetSysColor(COLOR_BTNTEXT);
    int end = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 110; x < image.width; ++x)
            if (image.At(x, y) == text && x > end) end = x;
    return end;
}

class HostFontHook : public PluginCase {
protected:
    // Leaves loading to the cases, because each one needs its own settings in place first.
    void SetUp() override
    {
        hostFont_ = reinterpret_cast<HFONT>(SendMessageW(HostFontWindow(), WM_GETFONT, 0, 0));
        // A negative height asks for the character height, 22 pixels here; large and bold makes
        // its texts clearly wider than the usual ones.
        wide_ = CreateFontW(-22, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
        folder_ = TempFolder(L"font-hook");
    }
    void TearDown() override
    {
        PluginCase::TearDown();
        // The host's own font goes back before wide_ is deleted, so the font window is not left
        // holding a dead handle.
        SendMessageW(HostFontWindow(), WM_SETFONT, WPARAM(hostFont_), TRUE);
        DeleteObject(wide_);
    }
    void PlayTitle()
    {
        HostTrack track = TrackAt(WriteTrackFile(folder_ + L"\\track.mp3"));
        track.title = kTitle;
        PlayTracks({track});
    }
    // Wide letters, so that a change of font moves the end of the text by far more than
    // kExtentSlack.
    static constexpr const wchar_t *kTitle = L"WWWWWWWW";
    HFONT hostFont_ = nullptr, wide_ = nullptr;
    std::wstring folder_;
};

TEST_F(HostFontHook, WithoutAConfiguredFontTheBarFollowsTheHost)
{
    RemoveSettings();
    ASSERT_TRUE(LoadPlugin());
    PlayTitle();
    HWND bar = BarWindowOfBand();
    EXPECT_NEAR(TextRowEnd(bar) - 110, TextExtentIn(hostFont_, kTitle), kExtentSlack);
    SendMessageW(HostFontWindow(), WM_SETFONT, WPARAM(wide_), TRUE);
    EXPECT_NEAR(TextRowEnd(bar) - 110, TextExtentIn(wide_, kTitle), kExtentSlack);

    SendMessageW(HostFontWindow(), WM_SETFONT, 0, TRUE);
    LOGFONTW iconTitle = {};
    SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof iconTitle, &iconTitle, 0);
    HFONT system = CreateFontIndirectW(&iconTitle);
    ASSERT_GT(TextExtentIn(wide_, kTitle) - TextExtentIn(system, kTitle), 4 * kExtentSlack) << "the fonts tell apart";
    EXPECT_NEAR(TextRowEnd(bar) - 110, TextExtentIn(system, kTitle), kExtentSlack)
        << "back to the system: the icon-title font";
    DeleteObject(system);
    LOGFONTW still;
    EXPECT_NE(GetObjectW(wide_, sizeof still, &still), 0) << "a borrowed host font is never deleted";
}

TEST_F(HostFontHook, AConfiguredFontStaysWhateverTheHostDoes)
{
    WriteSettings("[font]\r\nname=Courier New\r\nsize=9\r\n");
    // Read before the load: an unchanged window procedure afterwards shows that the font window
    // was not subclassed.
    LONG_PTR fontWindowProc = GetWindowLongPtrW(HostFontWindow(), GWLP_WNDPROC);
    ASSERT_TRUE(LoadPlugin());
    EXPECT_EQ(GetWindowLongPtrW(HostFontWindow(), GWLP_WNDPROC), fontWindowProc) << "no hook on the font window";
    PlayTitle();
    HWND bar = BarWindowOfBand();
    int before = TextRowEnd(bar);
    SendMessageW(HostFontWindow(), WM_SETFONT, WPARAM(wide_), TRUE);
    // Compared exactly, without slack, because the same text in the same font ends in the same
    // column.
    EXPECT_EQ(TextRowEnd(bar), before);
}

}  // namespace
