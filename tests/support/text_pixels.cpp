#include "tests/support/text_pixels.h"

#include <wchar.h>

size_t PixelMask::Count() const
{
    size_t count = 0;
    for (bool pixel : set) count += pixel;
    return count;
}

bool PixelMask::operator==(const PixelMask &other) const
{
    return width == other.width && height == other.height && set == other.set;
}

// The rows as text: '#' for a set pixel, '.' for another.
void PrintTo(const PixelMask &mask, std::ostream *out)
{
    *out << mask.width << "x" << mask.height << ", " << mask.Count() << " set";
    for (int y = 0; y < mask.height; ++y) {
        *out << "\n";
        for (int x = 0; x < mask.width; ++x) *out << (mask.set[size_t(y) * mask.width + x] ? '#' : '.');
    }
}

PixelMask InkMask(const ScreenImage &image, const RECT &area, COLORREF ground)
{
    PixelMask mask;
    mask.width = area.right - area.left;
    mask.height = area.bottom - area.top;
    // A pixel outside the image counts as not set rather than being left out, so the mask keeps
    // the width times height entries that PrintTo's index needs.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            mask.set.push_back(x >= 0 && y >= 0 && x < image.width && y < image.height && image.At(x, y) != ground);
    return mask;
}

PixelMask DrawnTextInk(HFONT font, const std::wstring &text, const RECT &area, UINT format, COLORREF colour,
                       COLORREF ground)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // The bitmap is compatible with the screen, because a new memory DC holds a monochrome one. It
    // starts at 0,0, so the text keeps area's own coordinates.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HGDIOBJ oldFont = SelectObject(memory, font);
    HBRUSH groundBrush = CreateSolidBrush(ground);
    RECT whole = {0, 0, area.right, area.bottom};
    FillRect(memory, &whole, groundBrush);
    DeleteObject(groundBrush);
    SetTextColor(memory, colour);
    SetBkMode(memory, TRANSPARENT);
    RECT r = area;
    DrawTextW(memory, text.c_str(), -1, &r, format);
    // DeleteObject fails on a bitmap that is still selected into a DC.
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    ScreenImage image = BitmapImage(memory, bitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return InkMask(image, area, ground);
}

int TextExtentIn(HFONT font, const wchar_t *text)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    SIZE size = {};
    GetTextExtentPoint32W(screen, text, int(wcslen(text)), &size);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return size.cx;
}
