// The small copy the art worker keeps of each decoded picture: upright, at most
// 512 pixels a side, averaged down rather than sampled, and placed as the whole
// picture is.
#include <gtest/gtest.h>
#include <memory>

#include "art/memory_stream.h"
#include "art/upright_picture.h"
#include "common/gdiplus_session.h"
#include "tests/unit/win32/fixture_files.h"

namespace {

class SmallCopyOf : public testing::Test {
protected:
    void SetUp() override { gdiplus_.Start(); }
    void TearDown() override
    {
        decoded_.reset();
        stream_.reset(nullptr);
        gdiplus_.End();
    }
    // The picture fixture decoded, kept until the next one or the test's end; null when it does not decode.
    const DecodedPicture *Decoded(const wchar_t *fixture)
    {
        decoded_ = std::make_unique<DecodedPicture>();
        std::vector<uint8_t> bytes = ReadFileBytes(FixturePath(fixture));
        stream_ = bytes.empty() ? OwnedStream() : CopyIntoStream(bytes.data(), DWORD(bytes.size()));
        return stream_.get() && DecodeWithGdiplus(stream_.get(), decoded_.get()) ? decoded_.get() : nullptr;
    }

private:
    GdiplusSession gdiplus_;
    OwnedStream stream_;
    std::unique_ptr<DecodedPicture> decoded_;
};

TEST_F(SmallCopyOf, APictureIsKeptUprightAndAtMost512ASide)
{
    const struct {
        const wchar_t *fixture;
        int copyWidth, copyHeight, pictureWidth, pictureHeight;
    } cases[] = {
        {L"pictures\\checkerboard_3000.png", 512, 512, 3000, 3000},
        {L"exiftool_orientation_6.jpg", 40, 80, 40, 80},  // stored 80 x 40, turned a quarter
        {L"pictures\\imagemagick_24x20.gif", 24, 20, 24, 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.fixture)));
        const DecodedPicture *decoded = Decoded(c.fixture);
        ASSERT_TRUE(decoded);
        SmallCopy copy;
        ASSERT_TRUE(MakeSmallCopy(*decoded, &copy, nullptr));
        EXPECT_EQ(copy.picture.width, c.copyWidth);
        EXPECT_EQ(copy.picture.height, c.copyHeight);
        EXPECT_EQ(copy.pixels.rows().width, c.copyWidth);
        EXPECT_EQ(copy.pixels.rows().height, c.copyHeight);
        EXPECT_EQ(copy.pictureWidth, c.pictureWidth);
        EXPECT_EQ(copy.pictureHeight, c.pictureHeight);
    }
}

// A checkerboard of single pixels shrunk 3000 to 512 is an even grey when averaged;
// sampling would leave black and white pixels.
TEST_F(SmallCopyOf, AFineCheckerboardIsAveragedToGrey)
{
    const DecodedPicture *decoded = Decoded(L"pictures\\checkerboard_3000.png");
    ASSERT_TRUE(decoded);
    SmallCopy copy;
    ASSERT_TRUE(MakeSmallCopy(*decoded, &copy, nullptr));
    const PixelRows &rows = copy.pixels.rows();
    int darkest = 255, lightest = 0;
    for (int i = 0; i < rows.width * rows.height; ++i) {
        int green = (rows.pixels[i] >> 8) & 0xFF;
        darkest = green < darkest ? green : darkest;
        lightest = green > lightest ? green : lightest;
    }
    EXPECT_GE(darkest, 100);
    EXPECT_LE(lightest, 155);
}

// The worker gives a copy up for the next request: none is kept, and asking stops at once.
TEST_F(SmallCopyOf, AGivenUpCopyIsNone)
{
    const DecodedPicture *decoded = Decoded(L"pictures\\checkerboard_3000.png");
    ASSERT_TRUE(decoded);
    static int asked;
    asked = 0;
    SmallCopy copy;
    EXPECT_FALSE(MakeSmallCopy(*decoded, &copy, [] { return ++asked < 3; }));
    EXPECT_EQ(asked, 3);
}

// A bitmap GDI+ decodes past the pixel cap is no picture, whatever a header sniff
// made of the bytes: the decode's own size decides.
TEST_F(SmallCopyOf, NothingIsDecodedPastThePixelCap)
{
    EXPECT_EQ(Decoded(L"pictures\\imagemagick_6500_over_cap.png"), nullptr);
    EXPECT_NE(Decoded(L"pictures\\imagemagick_24x20.gif"), nullptr);
}

}  // namespace
