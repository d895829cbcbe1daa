// The kept rendering: made once for the same inputs and again for others or
// once forgotten, each time from a fresh DC state, and told what its bitmap still holds.
#include "common/kept_rendering.h"

#include <gtest/gtest.h>

namespace {

struct Inputs {
    int width, height, value;
};

const int kNothingKept = -1;

class KeptRenderingTest : public testing::Test {
protected:
    void TearDown() override { ReleaseRendering(&kept_); }
    HDC Keep(const Inputs &inputs)
    {
        return KeepRendering(&kept_, screen_.get(), inputs.width, inputs.height, inputs,
                             [&](HDC dc, const Inputs *previous) {
                                 ++renders_;
                                 previousValue_ = previous ? previous->value : kNothingKept;
                                 backgroundModeFound_ = GetBkMode(dc);
                                 SetBkMode(dc, TRANSPARENT);
                             });
    }
    WindowDC screen_{nullptr};
    KeptRendering<Inputs> kept_ = {};
    int renders_ = 0;
    int previousValue_ = 0;
    int backgroundModeFound_ = 0;
};

TEST_F(KeptRenderingTest, IsMadeAgainOnlyForOtherInputs)
{
    HDC first = Keep({4, 4, 1});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(renders_, 1);
    EXPECT_EQ(previousValue_, kNothingKept);
    EXPECT_TRUE(RenderingShows(kept_, Inputs{4, 4, 1}));

    EXPECT_EQ(Keep({4, 4, 1}), first);
    EXPECT_EQ(renders_, 1) << "the same inputs are shown as kept";

    Keep({4, 4, 2});
    EXPECT_EQ(renders_, 2);
    EXPECT_EQ(previousValue_, 1) << "a bitmap of the same size still holds the rendering before";
    EXPECT_EQ(backgroundModeFound_, OPAQUE) << "each rendering starts from a fresh DC state";

    Keep({5, 4, 2});
    EXPECT_EQ(renders_, 3);
    EXPECT_EQ(previousValue_, kNothingKept) << "a bitmap of a new size holds nothing";
}

TEST_F(KeptRenderingTest, ForgottenIsMadeAgainFromNothingAndReleasedOnce)
{
    Keep({4, 4, 1});
    ForgetRendering(&kept_);
    EXPECT_FALSE(RenderingShows(kept_, Inputs{4, 4, 1}));
    Keep({4, 4, 1});
    EXPECT_EQ(renders_, 2);
    EXPECT_EQ(previousValue_, kNothingKept);

    ReleaseRendering(&kept_);
    EXPECT_EQ(kept_.bitmap.dc, nullptr);
    EXPECT_EQ(kept_.bitmap.bitmap, nullptr);
    EXPECT_FALSE(RenderingShows(kept_, Inputs{4, 4, 1}));
    ReleaseRendering(&kept_);
}

}  // namespace
