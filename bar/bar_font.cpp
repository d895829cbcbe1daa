#include "bar/bar_font.h"

#include <wchar.h>

#include "common/text_copy.h"
#include "common/win32_scope.h"
#include "link/plugin_state.h"

const int kPointsPerInch = 72;
const int kDefaultDpi = 96;
const int kNormalWeight = 400;
const int kWeightStep = 300;

static HFONT BarFont;
static bool BarFontOwned;  // only an own font is ever deleted

// What the volume and time texts need, measured with the font and the DPI in use.
struct TextWidths {
    int dpi;
    int volume, time;  // the widest text of each, in pixels
};
static TextWidths Widths = {kDefaultDpi, 0, 0};

// The widest texts the volume and the time show.
static const wchar_t kWidestVolumeText[] = L"100%";
static const wchar_t kWidestTimeText[] = L"88:88 / 88:88";
// Room on each side, so that an antialiased edge stays inside the text's place.
const int kTextSidePixels = 1;

typedef UINT(WINAPI *GetDpiForWindowProc)(HWND);

// The player window's DPI where Windows tells it per window, else the screen's.
static int PlayerDpi(HDC screen)
{
    auto perWindow =
        reinterpret_cast<GetDpiForWindowProc>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow"));
    UINT dpi = perWindow && HostWindow ? perWindow(HostWindow) : 0;
    return dpi ? int(dpi) : GetDeviceCaps(screen, LOGPIXELSY);
}

static int TextWidth(HDC dc, const wchar_t *text)
{
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text, int(wcslen(text)), &extent);
    return extent.cx + 2 * kTextSidePixels;
}

void MeasureBarTexts()
{
    WindowDC screen(nullptr);
    MemoryDC dc(screen.get());
    if (!dc.get()) return;
    ScopedSelect font(dc.get(), BarFont);
    Widths = TextWidths{PlayerDpi(screen.get()), TextWidth(dc.get(), kWidestVolumeText),
                        TextWidth(dc.get(), kWidestTimeText)};
}

static int SettingWidth(int setting, int measured)
{
    int scaled = MulDiv(setting, Widths.dpi, kDefaultDpi);
    return scaled > measured ? scaled : measured;
}

int VolumeTextWidth(int setting)
{
    return SettingWidth(setting, Widths.volume);
}

int TimeTextWidth(int setting)
{
    return SettingWidth(setting, Widths.time);
}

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
    MeasureBarTexts();
}

void FollowHostFont(HFONT hostFont)
{
    ReleaseBarFont();
    if (hostFont) {
        BarFont = hostFont;
    } else {
        LOGFONTW iconTitle = {};
        if (SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof iconTitle, &iconTitle, 0)) {
            BarFont = CreateFontIndirectW(&iconTitle);
            BarFontOwned = BarFont != nullptr;
        }
    }
    MeasureBarTexts();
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
