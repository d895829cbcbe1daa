// The portable pixel work of the album-art view: area averaging and EXIF orientation.
#include <gtest/gtest.h>
#include <vector>

#include "art/area_average.h"
#include "art/picture_orientation.h"

namespace {

typedef std::vector<uint32_t> Pixels;

const uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

PixelRows Rows(Pixels &pixels, int width, int height)
{
    return PixelRows{pixels.data(), width, height};
}

uint32_t Channel(uint32_t pixel, int channel)
{
    return (pixel >> (8 * channel)) & 0xFF;
}

TEST(AreaAverage, FineCheckerboardBecomesEvenGrey)
{
    const int kSide = 3000, kView = 96;
    Pixels board(size_t(kSide) * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) board[size_t(y) * kSide + x] = (x + y) % 2 ? kWhite : kBlack;
    Pixels view(size_t(kView) * kView);
    ASSERT_TRUE(AreaAverage(Rows(board, kSide, kSide), Rows(view, kView, kView)));
    for (uint32_t pixel : view) {
        ASSERT_EQ(Channel(pixel, 3), 0xFFu) << "opaque stays opaque";
        for (int c = 0; c < 3; ++c) ASSERT_NEAR(int(Channel(pixel, c)), 128, 1) << std::hex << pixel;
    }
}

TEST(AreaAverage, SolidStaysSolid)
{
    const uint32_t kColour = 0x80C06020;
    Pixels solid(317 * 211, kColour), target(45 * 29);
    ASSERT_TRUE(AreaAverage(Rows(solid, 317, 211), Rows(target, 45, 29)));
    for (uint32_t pixel : target) ASSERT_EQ(pixel, kColour);
}

TEST(AreaAverage, ExactWeightsAndRounding)
{
    const struct {
        const char *what;
        Pixels source;
        int sourceWidth, sourceHeight;
        Pixels expected;
        int targetWidth, targetHeight;
    } cases[] = {
        // Three pixels into two: each target takes one whole source pixel and half the middle one.
        {"3 into 2", {0, 30, 90}, 3, 1, {10, 70}, 2, 1},
        {"3 into 2 down", {0, 30, 90}, 1, 3, {10, 70}, 1, 2},
        {"a quarter rounds down", {0, 0, 0, 1}, 2, 2, {0}, 1, 1},
        {"a half rounds up", {0, 1, 1, 0}, 2, 2, {1}, 1, 1},
        {"three quarters round up", {1, 1, 1, 0}, 2, 2, {1}, 1, 1},
        {"channels apart", {0x00FF0000, 0x000000FF}, 2, 1, {0x00800080}, 1, 1},
        {"same size copies", {1, 2, 3, 4}, 2, 2, {1, 2, 3, 4}, 2, 2},
        // 5 x 1 into 2 x 1: spans of 2.5 pixels.
        {"5 into 2", {10, 20, 30, 40, 50}, 5, 1, {18, 42}, 2, 1},
    };
    for (auto c : cases) {
        Pixels target(c.expected.size(), 0xDEADBEEF);
        ASSERT_TRUE(
            AreaAverage(Rows(c.source, c.sourceWidth, c.sourceHeight), Rows(target, c.targetWidth, c.targetHeight)))
            << c.what;
        EXPECT_EQ(target, c.expected) << c.what;
    }
}

// What the view does with a large picture: each target row from a band of just the source rows it covers.
TEST(AreaAverage, RowByRowFromBandsEqualsTheWhole)
{
    const int kWidth = 37, kHeight = 53;
    Pixels source(size_t(kWidth) * kHeight);
    for (size_t i = 0; i < source.size(); ++i) source[i] = uint32_t(i * 2654435761u);
    for (int targetHeight : {1, 2, 5, 7, 26, 53}) {
        SCOPED_TRACE(targetHeight);
        const int kTargetWidth = 9;
        Pixels whole(size_t(kTargetWidth) * targetHeight), banded(whole.size());
        ASSERT_TRUE(AreaAverage(Rows(source, kWidth, kHeight), Rows(whole, kTargetWidth, targetHeight)));
        for (int j = 0; j < targetHeight; ++j) {
            RowSpan rows = SourceRowsOf(j, kHeight, targetHeight);
            int count = rows.last - rows.first + 1;
            ASSERT_LE(count, MostSourceRows(kHeight, targetHeight));
            Pixels band(source.begin() + size_t(rows.first) * kWidth, source.begin() + size_t(rows.last + 1) * kWidth);
            PixelRows target = Rows(banded, kTargetWidth, targetHeight);
            ASSERT_TRUE(AverageRow(Rows(band, kWidth, count), rows.first, kHeight, target, j));
            if (count > 1) {
                EXPECT_FALSE(AverageRow(Rows(band, kWidth, count - 1), rows.first, kHeight, target, j))
                    << "a band without the last row";
                EXPECT_FALSE(AverageRow(Rows(band, kWidth, count), rows.first + 1, kHeight, target, j))
                    << "a band without the first row";
            }
        }
        EXPECT_EQ(banded, whole);
    }
}

TEST(AreaAverage, RefusesToEnlarge)
{
    Pixels source(4), target(6, 7);
    EXPECT_FALSE(AreaAverage(Rows(source, 2, 2), Rows(target, 3, 2)));
    EXPECT_FALSE(AreaAverage(Rows(source, 2, 2), Rows(target, 2, 3)));
    EXPECT_FALSE(AreaAverage(Rows(source, 2, 2), Rows(target, 0, 2)));
    EXPECT_EQ(target, Pixels(6, 7));
}

TEST(PictureOrientation, EveryOrientationOfTwoByThree)
{
    // Stored 2 wide, 3 high:
    //   1 2
    //   3 4
    //   5 6
    Pixels stored = {1, 2, 3, 4, 5, 6};
    const struct {
        int orientation;
        int width, height;
        Pixels shown;
    } cases[] = {
        {1, 2, 3, {1, 2, 3, 4, 5, 6}},  // as stored
        {2, 2, 3, {2, 1, 4, 3, 6, 5}},  // mirrored left to right
        {3, 2, 3, {6, 5, 4, 3, 2, 1}},  // half a turn
        {4, 2, 3, {5, 6, 3, 4, 1, 2}},  // flipped top to bottom
        {5, 3, 2, {1, 3, 5, 2, 4, 6}},  // transposed
        {6, 3, 2, {5, 3, 1, 6, 4, 2}},  // a quarter turn right
        {7, 3, 2, {6, 4, 2, 5, 3, 1}},  // transversed
        {8, 3, 2, {2, 4, 6, 1, 3, 5}},  // a quarter turn left
        {0, 2, 3, {1, 2, 3, 4, 5, 6}},  // none given
    };
    for (const auto &c : cases) {
        EXPECT_EQ(OrientationTurns(c.orientation), c.orientation >= 2) << c.orientation;
        EXPECT_EQ(OrientationSwapsSides(c.orientation), c.width == 3) << c.orientation;
        Pixels shown(6);
        ASSERT_TRUE(OrientPixels(Rows(stored, 2, 3), c.orientation, Rows(shown, c.width, c.height))) << c.orientation;
        EXPECT_EQ(shown, c.shown) << c.orientation;
        EXPECT_FALSE(OrientPixels(Rows(stored, 2, 3), c.orientation, Rows(shown, c.height, c.width)))
            << "sides the other way round, " << c.orientation;
    }
}

}  // namespace
