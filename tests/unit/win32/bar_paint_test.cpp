// The bar's paint routine drawn into a memory DC, the bar a child of a parent
// that paints its background in one colour, as the rebar paints its own.
#include "bar/bar_paint.h"

#include <gtest/gtest.h>

#include "bar/bar_background.h"
#include "bar/bar_state.h"
#include "bar/settings.h"

namespace {

const COLORREF kParentColour = RGB(12, 34, 56);
const int kBarWidth = 200, kBarHeight = 50;

LRESULT CALLBACK ColouredParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_ERASEBKGND) return DefWindowProcW(window, message, wParam, lParam);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(kParentColour);
    FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
    DeleteObject(brush);
    return 1;
}

// The colour of one pixel after PaintBar into a fresh bitmap of the bar's size.
COLORREF PaintedPixel(int x, int y)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kBarWidth, kBarHeight);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT client = {0, 0, kBarWidth, kBarHeight};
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
    void SetUp() override
    {
        Settings = BarSettings{};
        uxtheme_ = LoadLibraryW(L"uxtheme.dll");
        WNDCLASSW parentClass = {};
        parentClass.lpfnWndProc = ColouredParentProc;
        parentClass.lpszClassName = kParentClass;
        RegisterClassW(&parentClass);
        parent_ = CreateWindowExW(0, kParentClass, L"", WS_POPUP, 0, 0, 400, 100, nullptr, nullptr, nullptr, nullptr);
        BarWindow = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 20, 10, kBarWidth, kBarHeight, parent_, nullptr,
                                    nullptr, nullptr);
    }
    void TearDown() override
    {
        BindTheme(nullptr);
        DestroyWindow(parent_);
        BarWindow = nullptr;
        UnregisterClassW(kParentClass, nullptr);
        if (uxtheme_) FreeLibrary(uxtheme_);
    }
    static constexpr const wchar_t *kParentClass = L"ColouredParent";
    HMODULE uxtheme_ = nullptr;
    HWND parent_ = nullptr;
};

TEST_F(BarPaintRoutine, FlatButtonFaceWithoutTheme)
{
    BindTheme(nullptr);
    EXPECT_FALSE(ThemedBarBackground());
    EXPECT_EQ(PaintedPixel(100, 25), GetSysColor(COLOR_BTNFACE));
}

TEST_F(BarPaintRoutine, ParentBackgroundWithTheme)
{
    ASSERT_NE(uxtheme_, nullptr);
    BindTheme(uxtheme_);
    EXPECT_TRUE(ThemedBarBackground());
    EXPECT_EQ(PaintedPixel(100, 25), kParentColour);
}

}  // namespace
