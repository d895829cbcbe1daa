// The bar's paint routine drawn into a memory DC.
#include "bar/bar_paint.h"

#include <gtest/gtest.h>

#include "bar/bar_state.h"
#include "bar/settings.h"
#include "link/plugin_state.h"

namespace {

const COLORREF kThemeColour = RGB(12, 34, 56);

HRESULT WINAPI FakeParentBackground(HWND, HDC dc, const RECT *rect)
{
    HBRUSH brush = CreateSolidBrush(kThemeColour);
    FillRect(dc, rect, brush);
    DeleteObject(brush);
    return S_OK;
}

// The colour of one pixel after PaintBar into a fresh 200 x 50 bitmap.
COLORREF PaintedPixel(int x, int y)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 50);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT client = {0, 0, 200, 50};
    BarContent content;
    ReadBarContent(client, &content);
    PaintBar(memory, client, content);
    COLORREF colour = GetPixel(memory, x, y);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return colour;
}

class BarPaintRoutine : public testing::Test {
protected:
    void SetUp() override { Settings = BarSettings{}; }
    void TearDown() override
    {
        ThemeAvailable = 0;
        DrawThemeParentBackground = nullptr;
    }
};

TEST_F(BarPaintRoutine, FlatButtonFaceWithoutTheme)
{
    ThemeAvailable = 0;
    EXPECT_EQ(PaintedPixel(100, 25), GetSysColor(COLOR_BTNFACE));
}

TEST_F(BarPaintRoutine, ParentBackgroundWithTheme)
{
    ThemeAvailable = 1;
    DrawThemeParentBackground = FakeParentBackground;
    EXPECT_EQ(PaintedPixel(100, 25), kThemeColour);
}

}  // namespace
