#include "bar/bar_font.h"

#include "common/text_copy.h"
#include "common/win32_scope.h"

const int kPointsPerInch = 72;
const int kNormalWeight = 400;
const int kWeightStep = 300;

static HFONT BarFont;
static bool BarFontOwned;  // only an own font is ever deleted

HFONT CreateBarFont(const BarSettings &settings)
{
    WindowDC screen(nullptr);
    LOGFONTW font = {};
    font.lfHeight = -MulDiv(settings.size, GetDeviceCaps(screen.get(), LOGPIXELSY), kPointsPerInch);
    font.lfWeight = kNormalWeight + kWeightStep * settings.bold;
    font.lfItalic = static_cast<BYTE>(settings.italic & 0xFF);
    font.lfCharSet = DEFAULT_CHARSET;
    CopyText(font.lfFaceName, settings.name, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

void PickBarFont(const BarSettings &settings, HWND hostFontWindow)
{
    if (settings.name[0]) {
        BarFont = CreateBarFont(settings);
        BarFontOwned = true;
    } else {
        BarFont = reinterpret_cast<HFONT>(SendMessageW(hostFontWindow, WM_GETFONT, 0, 0));
        BarFontOwned = false;
    }
}

void FollowHostFont(HFONT hostFont)
{
    ReleaseBarFont();
    if (hostFont) {
        BarFont = hostFont;
        return;
    }
    LOGFONTW iconTitle = {};
    if (!SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof iconTitle, &iconTitle, 0)) return;
    BarFont = CreateFontIndirectW(&iconTitle);
    BarFontOwned = BarFont != nullptr;
}

void ReleaseBarFont()
{
    if (BarFont && BarFontOwned) DeleteObject(BarFont);
    BarFont = nullptr;
    BarFontOwned = false;
}

HFONT CurrentBarFont()
{
    return BarFont;
}
