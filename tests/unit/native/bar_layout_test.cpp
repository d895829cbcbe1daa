#include "bar/bar_layout.h"

#include <limits.h>
#include <stdint.h>

#include <gtest/gtest.h>
#include <vector>

// This operator and the next stand in the global namespace beside BarRect, because GoogleTest's
// templates find them through the argument's type, and that lookup does not reach into the unnamed
// namespace below.
static bool operator==(const BarRect &a, const BarRect &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static std::ostream &operator<<(std::ostream &out, const BarRect &r)
{
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

// Stands before kCases because With copies it while that table is being initialised, and objects
// in one file are initialised in order.
const BarLayoutSettings kDefaults = {1, 0, 1, 1, 100, 100, -1, -1};

struct LayoutCase {
    const char *name;
    int width, height;
    BarLayoutSettings settings;
    // The text begins 10 pixels right of the art: x0 is 110 for art 100 wide, 106 for 96, and 10
    // with no art.
    int artWidth, artHeight, x0, rowHeight;
    BarRect texts[3], volumeText, timeText, volumeBar, seekBar;
};

// Takes a plain function pointer, so the lambdas in the table cannot capture anything.
BarLayoutSettings With(void (*change)(BarLayoutSettings &))
{
    BarLayoutSettings s = kDefaults;
    change(s);
    return s;
}

const LayoutCase kCases[] = {
    {"worked example",
     400,
     100,
     kDefaults,
     100,
     100,
     110,
     20,
     {{110, 0, 400, 20}, {110, 20, 400, 40}, {110, 40, 400, 60}},
     {110, 60, 210, 80},
     {110, 80, 210, 100},
     {210, 60, 400, 80},
     {210, 80, 400, 100}},
    {"albumart off",
     400,
     100,
     With([](BarLayoutSettings &s) { s.albumart = 0; }),
     0,
     100,
     10,
     20,
     {{10, 0, 400, 20}, {10, 20, 400, 40}, {10, 40, 400, 60}},
     {10, 60, 110, 80},
     {10, 80, 110, 100},
     {110, 60, 400, 80},
     {110, 80, 400, 100}},
    {"minibar on",
     400,
     100,
     With([](BarLayoutSettings &s) { s.minibar = 1; }),
     96,
     96,
     106,
     20,
     {{106, 0, 400, 20}, {106, 20, 400, 40}, {106, 40, 400, 60}},
     {106, 60, 206, 80},
     {106, 80, 206, 100},
     {206, 60, 400, 80},
     {206, 80, 400, 100}},
    {"minibar on, albumart off",
     400,
     100,
     With([](BarLayoutSettings &s) {
         // The art height stays at 100 here, against 96 when the art is shown with the minibar on.
         s.minibar = 1;
         s.albumart = 0;
     }),
     0,
     100,
     10,
     20,
     {{10, 0, 400, 20}, {10, 20, 400, 40}, {10, 40, 400, 60}},
     {10, 60, 110, 80},
     {10, 80, 110, 100},
     {110, 60, 400, 80},
     {110, 80, 400, 100}},
    {"volume off, seek on",
     400,
     100,
     With([](BarLayoutSettings &s) { s.volume = 0; }),
     100,
     100,
     110,
     25,
     {{110, 0, 400, 25}, {110, 25, 400, 50}, {110, 50, 400, 75}},
     {110, 75, 210, 100},
     {110, 75, 210, 100},
     {210, 77, 400, 97},
     {210, 77, 400, 97}},
    {"both off",
     400,
     99,
     With([](BarLayoutSettings &s) {
         s.volume = 0;
         s.seek = 0;
     }),
     99,
     99,
     109,
     33,
     {{109, 0, 400, 33}, {109, 33, 400, 66}, {109, 66, 400, 99}},
     {109, 99, 209, 132},
     {109, 99, 209, 132},
     {209, 105, 400, 125},
     {209, 105, 400, 125}},
    // Two bars of 16 leave 28 pixels: two text rows of 14, the third left out.
    {"height 60: two text rows above whole bars",
     400,
     60,
     kDefaults,
     60,
     60,
     70,
     14,
     {{70, 0, 400, 14}, {70, 14, 400, 28}, {70, 28, 70, 28}},
     {70, 28, 170, 44},
     {70, 44, 170, 60},
     {170, 28, 400, 44},
     {170, 44, 400, 60}},
    // One text row keeps 8 pixels; the bars share the other 23.
    {"height 31: the bars give way last",
     400,
     31,
     kDefaults,
     31,
     31,
     41,
     8,
     {{41, 0, 400, 8}, {41, 8, 41, 8}, {41, 8, 41, 8}},
     {41, 8, 141, 19},
     {41, 19, 141, 30},
     {141, 8, 400, 19},
     {141, 19, 400, 30}},
    {"volumebarwidth 50",
     400,
     100,
     With([](BarLayoutSettings &s) { s.volumebarwidth = 50; }),
     100,
     100,
     110,
     20,
     {{110, 0, 400, 20}, {110, 20, 400, 40}, {110, 40, 400, 60}},
     {110, 60, 210, 80},
     {110, 80, 210, 100},
     {210, 60, 260, 80},
     {210, 80, 400, 100}},
    {"volume 2 counts as two rows",
     420,
     120,
     With([](BarLayoutSettings &s) { s.volume = 2; }),
     120,
     120,
     130,
     20,
     {{130, 0, 420, 20}, {130, 20, 420, 40}, {130, 40, 420, 60}},
     {130, 60, 230, 80},
     {130, 100, 230, 120},
     {230, 60, 420, 80},
     {230, 100, 420, 120}},
    // rowCount 3 + (-5) + 1 is not positive: the three text rows share the height.
    {"negative volume",
     400,
     90,
     With([](BarLayoutSettings &s) { s.volume = -5; }),
     90,
     90,
     100,
     30,
     {{100, 0, 400, 30}, {100, 30, 400, 60}, {100, 60, 400, 90}},
     {100, 90, 200, 120},
     {100, -60, 200, -30},
     {200, 95, 400, 115},
     {200, -55, 400, -35}},
};

TEST(BarLayout, PlacesArtTextsAndBars)
{
    for (const LayoutCase &c : kCases) {
        SCOPED_TRACE(c.name);
        BarLayout layout = ComputeBarLayout(c.width, c.height, c.settings);
        EXPECT_EQ(layout.artWidth, c.artWidth);
        EXPECT_EQ(layout.artHeight, c.artHeight);
        EXPECT_EQ(layout.x0, c.x0);
        EXPECT_EQ(layout.rowHeight, c.rowHeight);
        for (int row = 0; row < 3; ++row) EXPECT_EQ(layout.areas[row], c.texts[row]) << "row " << row;
        EXPECT_EQ(layout.areas[kHitVolumeText], c.volumeText);
        EXPECT_EQ(layout.areas[kHitTimeText], c.timeText);
        EXPECT_EQ(layout.volumeBar, c.volumeBar);
        EXPECT_EQ(layout.seekBar, c.seekBar);
    }
}

// The row count 3 - 1 - 2 is exactly zero, the one sum that would divide by zero; the height is
// shared by the three text rows instead, 90 / 3 = 30.
TEST(BarLayout, NegativeSeekAndVolumeNeverDivideByZero)
{
    BarLayoutSettings s = kDefaults;
    s.volume = -1;
    s.seek = -2;
    BarLayout layout = ComputeBarLayout(400, 90, s);
    EXPECT_EQ(layout.rowHeight, 30);
}

// Right and bottom edges lie outside an area: x 399 hits the first line and 400 hits nothing. The
// point 210,70 lies on the volume bar, which is not among the areas, so it gives kHitNone.
TEST(BarLayout, HitTestTakesLeftAndTopEdgesOnly)
{
    BarLayout layout = ComputeBarLayout(400, 100, kDefaults);
    struct {
        int x, y, area;
    } points[] = {
        {110, 0, kHitTextLine1},   {399, 19, kHitTextLine1},  {110, 20, kHitTextLine2}, {200, 59, kHitTextLine3},
        {110, 60, kHitVolumeText}, {209, 79, kHitVolumeText}, {210, 70, kHitNone},      {150, 80, kHitTimeText},
        {109, 10, kHitNone},       {400, 10, kHitNone},       {150, 100, kHitNone},
    };
    for (const auto &p : points) EXPECT_EQ(HitTestLayout(layout.areas, p.x, p.y), p.area) << p.x << ", " << p.y;
}

// What the bar shows at a layout: the art frame, the small layout's lines, the text rows
// left in, and the volume and time texts with their bars when they are on.
std::vector<BarRect> DrawnParts(const BarLayout &layout, int height, const BarLayoutSettings &s)
{
    std::vector<BarRect> parts;
    if (s.albumart) parts.push_back({0, 0, layout.artWidth, layout.artHeight});
    if (s.albumart && s.minibar) parts.push_back({0, height - 3, layout.artWidth, height - 1});
    for (int row = kHitTextLine1; row <= kHitTextLine3; ++row) {
        const BarRect &r = layout.areas[row];
        if (r.right > r.left && r.bottom > r.top) parts.push_back(r);
    }
    if (s.volume) {
        parts.push_back(layout.areas[kHitVolumeText]);
        parts.push_back(layout.volumeBar);
    }
    if (s.seek) {
        parts.push_back(layout.areas[kHitTimeText]);
        parts.push_back(layout.seekBar);
    }
    return parts;
}

bool Overlap(const BarRect &a, const BarRect &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<BarLayoutSettings> EveryShownCombination()
{
    std::vector<BarLayoutSettings> all;
    for (int bits = 0; bits < 16; ++bits) {
        BarLayoutSettings s = kDefaults;
        s.albumart = bits & 1;
        s.minibar = (bits >> 1) & 1;
        s.volume = (bits >> 2) & 1;
        s.seek = (bits >> 3) & 1;
        all.push_back(s);
    }
    return all;
}

// The menu and Ctrl + wheel reach 31..40 (from 41..50) and every ten from 40 up.
TEST(BarLayout, EverySmallHeightKeepsItsPartsApartAndInside)
{
    const int width = 400;
    for (int height = 31; height <= 80; ++height) {
        for (const BarLayoutSettings &s : EveryShownCombination()) {
            SCOPED_TRACE(testing::Message() << "height " << height << ", albumart " << s.albumart << ", minibar "
                                            << s.minibar << ", volume " << s.volume << ", seek " << s.seek);
            BarLayout layout = ComputeBarLayout(width, height, s);
            EXPECT_GT(layout.areas[kHitTextLine1].bottom, layout.areas[kHitTextLine1].top) << "a text row to click";
            std::vector<BarRect> parts = DrawnParts(layout, height, s);
            for (size_t i = 0; i < parts.size(); ++i) {
                const BarRect &r = parts[i];
                EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height) << r << " outside";
                for (size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(Overlap(r, parts[j])) << r << " over " << parts[j];
            }
            if (s.volume || s.seek) {
                EXPECT_GE(layout.barHeight, 11) << "a trackbar squeezed out of use";
                if (height >= 48) EXPECT_GE(layout.barHeight, 16) << "text rows give way first";
            }
        }
    }
}

// The rows shared evenly, in 32-bit arithmetic, as the bar always laid them out;
// a trackbar higher than 20 pixels is 20 high, centred on its row.
BarLayout EvenLayout(int w, int h, const BarLayoutSettings &s)
{
    BarLayout l = {};
    l.artWidth = s.albumart ? (s.minibar ? h - 4 : h) : 0;
    l.artHeight = s.albumart ? l.artWidth : h;
    int x0 = l.artWidth + 10, rowH = h / (3 + s.volume + s.seek), barH = rowH < 16 ? 16 : rowH;
    for (int row = 0; row < 3; ++row) l.areas[row] = {x0, row * rowH, w, (row + 1) * rowH};
    int timeRow = 3 + s.volume;
    l.areas[kHitVolumeText] = {x0, 3 * rowH, x0 + s.volumetextwidth, 4 * rowH};
    l.areas[kHitTimeText] = {x0, timeRow * rowH, x0 + s.seektextwidth, (timeRow + 1) * rowH};
    int volumeLeft = x0 + s.volumetextwidth, seekLeft = x0 + s.seektextwidth;
    int shownH = barH > 20 ? 20 : barH, inRow = (barH - shownH) / 2;
    l.volumeBar = {volumeLeft, 3 * barH + inRow, s.volumebarwidth == -1 ? w : volumeLeft + s.volumebarwidth,
                   3 * barH + inRow + shownH};
    l.seekBar = {seekLeft, timeRow * barH + inRow, s.seekbarwidth == -1 ? w : seekLeft + s.seekbarwidth,
                 timeRow * barH + inRow + shownH};
    return l;
}

TEST(BarLayout, HeightsFromEightyUpKeepTheEvenRowsWithTheTrackbarsOnTheirs)
{
    std::vector<BarLayoutSettings> all = EveryShownCombination();
    BarLayoutSettings narrow = kDefaults;
    narrow.volumebarwidth = 50;
    narrow.seektextwidth = 60;
    all.push_back(narrow);
    for (int height = 80; height <= 200; ++height) {
        for (const BarLayoutSettings &s : all) {
            SCOPED_TRACE(testing::Message() << "height " << height << ", albumart " << s.albumart << ", minibar "
                                            << s.minibar << ", volume " << s.volume << ", seek " << s.seek);
            BarLayout got = ComputeBarLayout(400, height, s), even = EvenLayout(400, height, s);
            EXPECT_EQ(got.artWidth, even.artWidth);
            EXPECT_EQ(got.artHeight, even.artHeight);
            for (int i = 0; i < kHitAreaCount; ++i) EXPECT_EQ(got.areas[i], even.areas[i]) << "area " << i;
            EXPECT_EQ(got.volumeBar, even.volumeBar);
            EXPECT_EQ(got.seekBar, even.seekBar);
        }
    }
}

// A hand-edited settings file can hold any int; the arithmetic must not overflow (UBSan stops
// the run if it does) and every coordinate stays where a width taken from two of them fits an int.
TEST(BarLayout, AnyIntInputsStayInRange)
{
    const int extremes[] = {INT_MIN, INT_MIN + 1, -65536, -1, 0, 1, 65535, INT_MAX - 1, INT_MAX};
    auto expectInRange = [](const BarLayout &l) {
        const BarRect *rects[] = {&l.areas[0], &l.areas[1],  &l.areas[2], &l.areas[3],
                                  &l.areas[4], &l.volumeBar, &l.seekBar};
        for (const BarRect *r : rects) {
            EXPECT_LE(int64_t(r->right) - r->left, INT_MAX);
            EXPECT_GE(int64_t(r->right) - r->left, INT_MIN);
            EXPECT_LE(int64_t(r->bottom) - r->top, INT_MAX);
            EXPECT_GE(int64_t(r->bottom) - r->top, INT_MIN);
        }
    };
    for (int value : extremes) {
        SCOPED_TRACE(value);
        expectInRange(ComputeBarLayout(value, 100, kDefaults));
        expectInRange(ComputeBarLayout(400, value, kDefaults));
        expectInRange(ComputeBarLayout(value, value, kDefaults));
        int BarLayoutSettings::*fields[] = {&BarLayoutSettings::albumart,        &BarLayoutSettings::minibar,
                                            &BarLayoutSettings::volume,          &BarLayoutSettings::seek,
                                            &BarLayoutSettings::volumetextwidth, &BarLayoutSettings::seektextwidth,
                                            &BarLayoutSettings::volumebarwidth,  &BarLayoutSettings::seekbarwidth};
        BarLayoutSettings all = {value, value, value, value, value, value, value, value};
        for (int height : {value, 100, 40}) {
            expectInRange(ComputeBarLayout(value, height, all));
            for (auto field : fields) {
                BarLayoutSettings s = kDefaults;
                s.*field = value;
                expectInRange(ComputeBarLayout(400, height, s));
                expectInRange(ComputeBarLayout(value, height, s));
            }
        }
    }
}

}  // namespace
