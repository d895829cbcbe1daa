/*
 * Checks the font that CreateBarFont builds by asking GDI to describe it again. FontOf fills the
 * settings, creates the font, reads its LOGFONTW and deletes it, so the tests compare plain
 * values.
 */
#include "bar/bar_font.h"

#include <gtest/gtest.h>

namespace {

LOGFONTW FontOf(const wchar_t *name, int size, int bold, int italic)
{
    BarSettings settings = {};
    // Copies one character less than the capacity; the zeroed settings then supply the terminator.
    wcsncpy(settings.name, name, kFontNameCapacity - 1);
    settings.size = size;
    settings.bold = bold;
    settings.italic = italic;
    HFONT font = CreateBarFont(settings);
    LOGFONTW described = {};
    GetObjectW(font, sizeof described, &described);
    DeleteObject(font);
    return described;
}

// The test script runs this once at 96 and once at 120 dots per inch.
TEST(BarFont, HeightFollowsTheScreenResolution)
{
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(dpi == 96 || dpi == 120) << dpi;
    // 9 points are 9 * 96 / 72 = 12 pixels, or 15 at 120 dots per inch; the minus sign asks for
    // character height, not cell height.
    EXPECT_EQ(FontOf(L"Tahoma", 9, 0, 0).lfHeight, dpi == 96 ? -12 : -15);
}

TEST(BarFont, WeightItalicAndFace)
{
    // Italic counts by its low byte: 256 gives 0 and 257 gives 1.
    struct {
        int bold, italic;
        LONG weight;
        BYTE italicByte;
    } cases[] = {{0, 0, 400, 0}, {1, 0, 700, 0}, {2, 0, 1000, 0}, {0, 1, 400, 1}, {0, 256, 400, 0}, {0, 257, 400, 1}};
    for (const auto &c : cases) {
        LOGFONTW font = FontOf(L"Tahoma", 9, c.bold, c.italic);
        EXPECT_EQ(font.lfWeight, c.weight) << "bold " << c.bold;
        EXPECT_EQ(font.lfItalic, c.italicByte) << "italic " << c.italic;
        EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
        EXPECT_STREQ(font.lfFaceName, L"Tahoma");
    }
}

}  // namespace
