#include "art/art_fit.h"

#include <gtest/gtest.h>
#include <string>

#include "art/art_source.h"

namespace {

// The fitted side fills the view, and the other is scaled and rounded down. For 400x300 in 50x100
// the width is 50, the height 300 * 50 / 400 = 37, and the top (100 - 37) / 2 = 31.
TEST(ArtFit, ScalesKeepsAspectAndCentres)
{
    struct {
        int viewW, viewH, picW, picH;
        ArtPlacement expected;
    } cases[] = {
        {100, 50, 300, 300, {25, 0, 50, 50}}, {50, 100, 400, 300, {0, 31, 50, 37}},
        {60, 60, 30, 30, {0, 0, 60, 60}},     {80, 40, 200, 100, {0, 0, 80, 40}},  // equal ratios take the width rule
        {96, 96, 3000, 3000, {0, 0, 96, 96}}, {100, 100, 30000, 10, {0, 50, 100, 0}},  // a sliver rounds down to
                                                                                       // nothing, no overflow
    };
    for (const auto &c : cases) {
        ArtPlacement at = FitPicture(c.viewW, c.viewH, c.picW, c.picH);
        SCOPED_TRACE(testing::Message() << c.viewW << "x" << c.viewH << " with " << c.picW << "x" << c.picH);
        EXPECT_EQ(at.left, c.expected.left);
        EXPECT_EQ(at.top, c.expected.top);
        EXPECT_EQ(at.width, c.expected.width);
        EXPECT_EQ(at.height, c.expected.height);
    }
}

TEST(ArtFit, SourceLabelsByLowByteThenKind)
{
    struct {
        uint32_t source;
        const wchar_t *text;
        uint32_t argb;
    } cases[] = {
        {1, L"file", 0xFFFF0000},        {2, L"zip", 0xFF00FF00},         {259, L"apic mp3v2", 0xFF0000FF},
        {515, L"apic flac", 0xFF0000FF}, {771, L"apic mp4", 0xFF0000FF},  {1027, L"apic apetag", 0xFF0000FF},
        {0, L"?", 0xFF000000},           {4, L"?", 0xFF000000},           {0x101, L"file", 0xFFFF0000},
        {1283, L"apic ogg", 0xFF0000FF}, {1539, L"apic asf", 0xFF0000FF}, {1795, L"?", 0xFF000000},
    };
    for (const auto &c : cases) {
        SourceLabel label = SourceLabelFor(c.source);
        EXPECT_EQ(std::wstring(label.text), c.text) << c.source;
        EXPECT_EQ(label.argb, c.argb) << c.source;
    }
}

}  // namespace
