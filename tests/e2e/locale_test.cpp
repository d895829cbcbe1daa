// The locale the run stands under: the ANSI code page the test script asks for,
// in which the plug-in hands archive paths and entry names on, and Japanese that
// the fonts of menus and texts draw instead of boxes.
#include <stdlib.h>

#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

namespace {

TEST(Locale, AnsiCodePageIsTheOneTheRunAsksFor)
{
    wchar_t expected[16] = L"";
    if (!GetEnvironmentVariableW(L"VARNU_EXPECTED_ACP", expected, 16))
        GTEST_SKIP() << "VARNU_EXPECTED_ACP names no code page";
    EXPECT_EQ(GetACP(), UINT(_wtoi(expected)));
}

TEST(Locale, JapaneseDrawsInTheMenuAndMessageFonts)
{
    // A code point no font has a glyph for: what a missing glyph looks like.
    const wchar_t kUnassigned[] = L"\x0378";
    const RECT kArea = {0, 0, 40, 30};
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    struct {
        const char *what;
        const LOGFONTW &font;
    } fonts[] = {{"menu font", metrics.lfMenuFont}, {"message font", metrics.lfMessageFont}};
    for (const auto &f : fonts) {
        SCOPED_TRACE(f.what);
        HFONT font = CreateFontIndirectW(&f.font);
        PixelMask missing = DrawnTextInk(font, kUnassigned, kArea, 0, RGB(0, 0, 0), RGB(255, 255, 255));
        for (const wchar_t *text : {L"\x30D0", L"\x8868"}) {  // バ, 表
            PixelMask drawn = DrawnTextInk(font, text, kArea, 0, RGB(0, 0, 0), RGB(255, 255, 255));
            EXPECT_GT(drawn.Count(), 0u);
            EXPECT_FALSE(drawn == missing) << "drawn as a missing glyph";
        }
        DeleteObject(font);
    }
}

}  // namespace
