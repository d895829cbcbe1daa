// Text as the screen shows it: the pixels of a rectangle that differ from the
// ground the text is drawn on. A shown text compares with the same text drawn
// the way the window draws it, on the same ground, so a wrong or cut text tells.
#pragma once
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/screen.h"

struct PixelMask {
    int width = 0, height = 0;
    std::vector<bool> set;  // row by row
    size_t Count() const;
    bool operator==(const PixelMask &other) const;
};
void PrintTo(const PixelMask &mask, std::ostream *out);

// The pixels of area whose colour is not ground's.
PixelMask InkMask(const ScreenImage &image, const RECT &area, COLORREF ground);
// The ink of text drawn in colour with font and DrawTextW's format into area, on ground.
PixelMask DrawnTextInk(HFONT font, const std::wstring &text, const RECT &area, UINT format, COLORREF colour,
                       COLORREF ground);
// The pixels text takes across in font.
int TextExtentIn(HFONT font, const wchar_t *text);
