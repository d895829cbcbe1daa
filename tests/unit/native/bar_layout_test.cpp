/*
 * Checks the bar's layout arithmetic without a window. A table gives a bar size and settings with
 * the rectangles ComputeBarLayout must return; further tests cover a row count of zero and the
 * edges HitTestLayout uses. Most cases change one or two settings of a common default, so a
 * failure points to the setting named in the trace.
 */
#include "bar/bar_layout.h"

#include <gtest/gtest.h>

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

// In the worked example the rows number 3 + volume 1 + seek 1 = 5, so each is 100 / 5 = 20 high.
// The volume row starts at 3 * 20 = 60 and the time row at (3 + volume) * 20 = 80. With height 60
// the text rows shrink to 12, but the bars are placed as if rows were 16 high, at 3 * 16 = 48 and
// 4 * 16 = 64.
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
     {210, 75, 400, 100},
     {210, 75, 400, 100}},
    {"both off",
     400,
     99,
     With([](BarLayoutSettings &s) {
         // With three rows left, 99 / 3 = 33. The volume and time areas still get rectangles, both
         // at 3 * 33 = 99, which is below the bar's bottom edge.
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
     {209, 99, 400, 132},
     {209, 99, 400, 132}},
    {"height 60: bars lower than their rows",
     400,
     60,
     kDefaults,
     60,
     60,
     70,
     12,
     {{70, 0, 400, 12}, {70, 12, 400, 24}, {70, 24, 400, 36}},
     {70, 36, 170, 48},
     {70, 48, 170, 60},
     {170, 48, 400, 64},
     {170, 64, 400, 80}},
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
     {200, 90, 400, 120},
     {200, -60, 400, -30}},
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

}  // namespace
