// The stand-in player as its user sees it, before any plug-in comes in.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

namespace {

// The font a Win32 player's controls use, which the band borrows from the font window.
TEST(HostPlayer, FontWindowShowsTheSystemMessageFont)
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(HostFontWindow(), WM_GETFONT, 0, 0));
    LOGFONTW shown = {};
    ASSERT_NE(GetObjectW(font, sizeof shown, &shown), 0);
    EXPECT_STREQ(shown.lfFaceName, metrics.lfMessageFont.lfFaceName);
    EXPECT_EQ(shown.lfHeight, metrics.lfMessageFont.lfHeight);
    EXPECT_EQ(shown.lfWeight, metrics.lfMessageFont.lfWeight);
    EXPECT_EQ(shown.lfItalic, metrics.lfMessageFont.lfItalic);
    EXPECT_EQ(shown.lfCharSet, metrics.lfMessageFont.lfCharSet);
}

}  // namespace
