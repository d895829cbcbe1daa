// The bar's texts as the screen shows them, against the same texts drawn the way
// the bar draws them: the three track rows, the volume text and the time text.
#pragma once
#include <windows.h>

#include "bar/bar_layout.h"
#include "tests/support/screen.h"
#include "tests/support/text_pixels.h"

const BarLayoutSettings kDefaultLayout = {1, 0, 1, 1, 100, 100, -1, -1};
// How the bar sets its texts: one line each, the track's rows from the left, the
// volume and time texts centred in their areas.
const UINT kRowText = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
const UINT kCentredText = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX;

// The font of the host's font window, which the bar borrows when no font is set.
HFONT HostFont();
// The bar's areas for its present client size.
BarLayout LayoutOfBar(const BarLayoutSettings &settings);
// The text of one of the bar's areas as an image shows it.
PixelMask ShownBarText(const ScreenImage &image, const BarRect &area);
// The text drawn with font and format into the area, on the ground the image shows there.
PixelMask BarTextAsDrawn(const ScreenImage &image, HFONT font, const wchar_t *text, const BarRect &area, UINT format);
