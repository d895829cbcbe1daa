// The band's texts stand out from what they are drawn on, whatever the system's
// colours: white on black and black on white, as high-contrast schemes set them.
#include <math.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

double Channel(BYTE value)
{
    double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF colour)
{
    return 0.2126 * Channel(GetRValue(colour)) + 0.7152 * Channel(GetGValue(colour)) +
           0.0722 * Channel(GetBValue(colour));
}

double Contrast(COLORREF a, COLORREF b)
{
    double la = Luminance(a), lb = Luminance(b);
    return (la > lb ? la + 0.05 : lb + 0.05) / (la > lb ? lb + 0.05 : la + 0.05);
}

// The ground is the commonest colour of the area, the ink the pixel that differs from it most.
double InkContrast(const ScreenImage &image, const RECT &area)
{
    std::vector<std::pair<COLORREF, int>> counts;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            COLORREF c = image.At(x, y);
            auto at = std::find_if(counts.begin(), counts.end(), [&](const auto &p) { return p.first == c; });
            if (at == counts.end())
                counts.push_back({c, 1});
            else
                ++at->second;
        }
    if (counts.empty()) return 0;
    COLORREF ground = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                          return a.second < b.second;
                      })->first;
    double most = 1;
    for (const auto &p : counts) most = std::max(most, Contrast(p.first, ground));
    return most;
}

// The system's colours of a scheme, put back when the case ends.
class SystemColours {
public:
    SystemColours(COLORREF text, COLORREF ground)
    {
        for (int i = 0; i < kCount; ++i) before_[i] = GetSysColor(kElements[i]);
        const COLORREF scheme[kCount] = {ground, text, ground, text};
        SetSysColors(kCount, kElements, scheme);
    }
    ~SystemColours() { SetSysColors(kCount, kElements, before_); }

private:
    static const int kCount = 4;
    static constexpr int kElements[kCount] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW, COLOR_WINDOWTEXT};
    COLORREF before_[kCount];
};

class TextContrast : public PluginCase {};

TEST_F(TextContrast, TheTextsStandOutUnderEveryScheme)
{
    const struct {
        const char *what;
        COLORREF text, ground;
    } schemes[] = {
        {"white on black", RGB(255, 255, 255), RGB(0, 0, 0)},
        {"black on white", RGB(0, 0, 0), RGB(255, 255, 255)},
    };
    std::wstring folder = TempFolder(L"contrast");
    HostTrack track = TrackAt(WriteTrackFile(folder + L"\\track.mp3"));
    track.title = L"A title to read";
    for (const auto &scheme : schemes) {
        SCOPED_TRACE(scheme.what);
        SystemColours colours(scheme.text, scheme.ground);
        ASSERT_TRUE(LoadPlugin());
        ASSERT_TRUE(PlayTracks({track}));
        HWND bar = BarWindowOfBand();
        RepaintNow(bar);
        ScreenImage image = CaptureClient(bar);
        // The first text row, the volume text and the time text, beside the art.
        const RECT areas[] = {{110, 0, 300, 20}, {110, 60, 210, 80}, {110, 80, 210, 100}};
        for (const RECT &area : areas)
            EXPECT_GE(InkContrast(image, area), 4.5) << "the text at " << area.left << ", " << area.top;
        UnloadPlugin();
        HostSetPlaylist({});
    }
}

}  // namespace
