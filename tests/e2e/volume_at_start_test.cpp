// The band's volume bar when the host set its volume before it loaded the
// plug-in, as a player restoring its last volume does.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

namespace {

LRESULT Position(HWND trackbar)
{
    return SendMessageW(trackbar, TBM_GETPOS, 0, 0);
}

// The whole bar on screen: the volume text and the volume bar's thumb among the rest.
ScreenImage ShownBar()
{
    ParkCursorAwayFromHost();
    HWND bar = BarWindowOfBand();
    RepaintNow(bar);
    return CaptureClient(bar);
}

size_t PixelsApart(const ScreenImage &a, const ScreenImage &b)
{
    if (a.width != b.width || a.height != b.height) return a.pixels.size() + b.pixels.size();
    size_t apart = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) apart += a.pixels[i] != b.pixels[i];
    return apart;
}

class VolumeAtStart : public PluginCase {
protected:
    void SetUp() override { RemoveSettings(); }
    void TearDown() override
    {
        UnloadPlugin();
        SendMessageW(HostVolumeBar(), TBM_SETRANGE, FALSE, MAKELPARAM(0, 1000));
        PluginCase::TearDown();
    }
    void LoadWithHostAt(int volume)
    {
        UnloadPlugin();
        HostSetVolume(volume);
        ASSERT_TRUE(LoadPlugin());
    }
};

// The band as it starts must look exactly as it does once the host has moved its
// control to the same volume while the band was there.
TEST_F(VolumeAtStart, BarAndTextStartAtTheHostsVolume)
{
    for (int volume : {800, 333, 1000, 0}) {
        SCOPED_TRACE(testing::Message() << "host volume " << volume);
        LoadWithHostAt(volume);
        EXPECT_EQ(Position(BarTrackbar(1)), volume);
        ScreenImage atStart = ShownBar();

        int other = volume == 500 ? 0 : 500;
        HostSetVolume(other);
        PumpUntil([&] { return Position(BarTrackbar(1)) == other; });
        ASSERT_GT(PixelsApart(ShownBar(), atStart), 0u) << "another volume shows otherwise";
        HostSetVolume(volume);
        PumpUntil([&] { return Position(BarTrackbar(1)) == volume; });
        EXPECT_EQ(PixelsApart(ShownBar(), atStart), 0u);
    }
}

// The host's control can hold positions off the 0..1000 scale when its range is wider.
TEST_F(VolumeAtStart, HostPositionsOffTheScaleAreClamped)
{
    SendMessageW(HostVolumeBar(), TBM_SETRANGEMIN, FALSE, -1000);
    SendMessageW(HostVolumeBar(), TBM_SETRANGEMAX, FALSE, 2000);
    const struct {
        int host;
        LRESULT bar;
    } cases[] = {{1500, 1000}, {1001, 1000}, {-5, 0}, {-1000, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "host volume " << c.host);
        LoadWithHostAt(c.host);
        ASSERT_EQ(Position(HostVolumeBar()), c.host);
        EXPECT_EQ(Position(BarTrackbar(1)), c.bar);
    }
}

}  // namespace
