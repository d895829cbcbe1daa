// Sizes in a hand-edited settings file that would lose the band or overflow its
// layout: each is taken as the nearest bound of its range, and written back so.
#include <gtest/gtest.h>
#include <string>

#include "bar/settings_store.h"
#include "tests/e2e/e2e_support.h"

namespace {

class SettingsRange : public PluginCase {};

TEST_F(SettingsRange, BandHeightOutsideItsRangeTakesTheNearestBound)
{
    const struct {
        const char *written;
        UINT taken;
    } cases[] = {
        {"0", kMinBandHeight},
        {"-5", kMinBandHeight},
        {"1000000", kMaxBandHeight},
        {"80", 80},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        WriteSettings(std::string("[setting]\r\nbandheight=") + c.written + "\r\n");
        ASSERT_TRUE(LoadPlugin());
        EXPECT_EQ(BandHeight(), c.taken);
        EXPECT_EQ(ReadBand(RBBIM_CHILDSIZE).cxMinChild, c.taken);
        UnloadPlugin();
        EXPECT_EQ(ReadSetting(L"setting", L"bandheight", 0), int(c.taken)) << "written back as taken";
    }
}

TEST_F(SettingsRange, WidthsOutsideTheirRangeTakeTheNearestBound)
{
    WriteSettings(
        "[setting]\r\nvolumetextwidth=-50\r\nseektextwidth=2147483647\r\n"
        "volumebarwidth=-2147483648\r\nseekbarwidth=1000000\r\n");
    ASSERT_TRUE(LoadPlugin());
    HWND bar = BarWindowOfBand();
    RECT client;
    GetClientRect(bar, &client);
    RECT volumeBar = ChildRect(BarTrackbar(1), bar);
    EXPECT_EQ(volumeBar.right, client.right) << "-1: the volume bar fills the rest of its row";
    UnloadPlugin();
    EXPECT_EQ(ReadSetting(L"setting", L"volumetextwidth", 1), 0);
    EXPECT_EQ(ReadSetting(L"setting", L"seektextwidth", 0), kMaxSettingWidth);
    EXPECT_EQ(ReadSetting(L"setting", L"volumebarwidth", 0), kFillRowWidth);
    EXPECT_EQ(ReadSetting(L"setting", L"seekbarwidth", 0), kMaxSettingWidth);
}

}  // namespace
