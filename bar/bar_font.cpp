/*
 * Builds the text font from the configured face, size and style, and lets go of the current one,
 * which is deleted only if owned.
 */
#include "bar/bar_font.h"

#include <wchar.h>

#include "bar/bar_state.h"

const int kPointsPerInch = 72;
const int kNormalWeight = 400;
const int kWeightStep = 300;

HFONT CreateBarFont(const BarSettings &settings)
{
    HDC screen = GetDC(nullptr);
    LOGFONTW font = {};
    // A negative height asks for character height without internal leading: 9 points at 96 dpi
    // give -12.
    font.lfHeight = -MulDiv(settings.size, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
    font.lfWeight = kNormalWeight + kWeightStep * settings.bold;
    font.lfItalic = static_cast<BYTE>(settings.italic & 0xFF);
    font.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(font.lfFaceName, settings.name, LF_FACESIZE - 1);
    HFONT created = CreateFontIndirectW(&font);
    ReleaseDC(nullptr, screen);
    return created;
}

void ReleaseBarFont()
{
    if (BarFont && BarFontOwned) DeleteObject(BarFont);
    BarFont = nullptr;
    BarFontOwned = 0;
}
