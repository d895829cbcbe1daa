/*
 * Checks the volume and time texts of the bar and the elapsed time that a dragged thumb stands
 * for.
 */
#include "bar/bar_text.h"

#include <gtest/gtest.h>
#include <string>

#include "common/time_text.h"

namespace {

std::wstring Volume(int hostVolume)
{
    wchar_t text[kBarTextCapacity];
    FormatVolumeText(hostVolume, text, kBarTextCapacity);
    return text;
}

std::wstring Time(int elapsed, int length)
{
    wchar_t text[kBarTextCapacity];
    FormatTimeText(elapsed, length, text, kBarTextCapacity);
    return text;
}

// The host's volume runs to 1000, and tenths of a percent are cut off, not rounded: 995 gives 99.
TEST(BarText, VolumeInWholePercent)
{
    EXPECT_EQ(Volume(995), L"99%");
    EXPECT_EQ(Volume(1000), L"100%");
    EXPECT_EQ(Volume(0), L"0%");
}

TEST(BarText, TimeHasNoHoursField)
{
    EXPECT_EQ(Time(0, 75 * 60 + 5), L"00:00 / 75:05");
    EXPECT_EQ(Time(61, 100 * 60), L"01:01 / 100:00");
    EXPECT_EQ(Time(0, 0), L"00:00 / 00:00");
}

// The thumb position is in thousandths of the length, rounded down: 999 * 200 / 1000 = 199.8 gives
// 199.
TEST(BarText, DraggedThumbGivesElapsedTime)
{
    EXPECT_EQ(Time(DraggedElapsedSeconds(500, 200), 200), L"01:40 / 03:20");
    EXPECT_EQ(DraggedElapsedSeconds(1000, 200), 200);
    EXPECT_EQ(DraggedElapsedSeconds(999, 200), 199);
}

}  // namespace
