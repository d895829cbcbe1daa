#include "tests/e2e/bar_texts.h"

#include "host/host.h"
#include "tests/support/band_windows.h"

HFONT HostFont()
{
    return reinterpret_cast<HFONT>(SendMessageW(HostFontWindow(), WM_GETFONT, 0, 0));
}

BarLayout LayoutOfBar(const BarLayoutSettings &settings)
{
    RECT client;
    GetClientRect(BarWindowOfBand(), &client);
    return ComputeBarLayout(client.right, client.bottom, settings);
}

static RECT AreaRect(const BarRect &r)
{
    return RECT{r.left, r.top, r.right, r.bottom};
}

// The ground of one of the bar's areas: its top left pixel, which a line of text centred in its height leaves.
static COLORREF AreaGround(const ScreenImage &image, const BarRect &area)
{
    return image.At(area.left, area.top);
}

PixelMask ShownBarText(const ScreenImage &image, const BarRect &area)
{
    return InkMask(image, AreaRect(area), AreaGround(image, area));
}

PixelMask BarTextAsDrawn(const ScreenImage &image, HFONT font, const wchar_t *text, const BarRect &area, UINT format)
{
    return DrawnTextInk(font, text, AreaRect(area), format, GetSysColor(COLOR_BTNTEXT), AreaGround(image, area));
}
