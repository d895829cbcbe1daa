// The small copy the art worker keeps of each decoded picture: upright, at most
// 512 pixels a side, averaged down rather than sampled, and placed as the whole
// picture is.
#include <gtest/gtest.h>

#include "art/upright_picture.h"
#include "common/gdiplus_session.h"
#include "tests/unit/win32/fixture_files.h"

namespace {

// The fixture's bytes in a stream of their own.
IStream *FixtureStream(const wchar_t *name)
{
    std::vector<uint8_t> bytes = ReadFileBytes(FixturePath(name));
    IStream *stream = nullptr;
    if (bytes.empty() || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return nullptr;
    ULONG written = 0;
    stream->Write(bytes.data(), ULONG(bytes.size()), &written);
    return stream;
}

class SmallCopyOf : public testing::Test {
protected:
    void SetUp() override { gdiplus_.Start(); }
    void TearDown() override { gdiplus_.End(); }

private:
    GdiplusSession gdiplus_;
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
        IStream *stream = FixtureStream(c.fixture);
        ASSERT_TRUE(stream);
        {
            DecodedPicture decoded;
            ASSERT_TRUE(DecodePicture(stream, &decoded));
            SmallCopy copy;
            ASSERT_TRUE(MakeSmallCopy(decoded, &copy, nullptr));
            EXPECT_EQ(copy.picture.width, c.copyWidth);
            EXPECT_EQ(copy.picture.height, c.copyHeight);
            EXPECT_EQ(copy.pixels.rows().width, c.copyWidth);
            EXPECT_EQ(copy.pixels.rows().height, c.copyHeight);
            EXPECT_EQ(copy.pictureWidth, c.pictureWidth);
            EXPECT_EQ(copy.pictureHeight, c.pictureHeight);
        }
        stream->Release();
    }
}

// A checkerboard of single pixels shrunk 3000 to 512 is an even grey when averaged;
// sampling would leave black and white pixels.
TEST_F(SmallCopyOf, AFineCheckerboardIsAveragedToGrey)
{
    IStream *stream = FixtureStream(L"pictures\\checkerboard_3000.png");
    ASSERT_TRUE(stream);
    {
        DecodedPicture decoded;
        ASSERT_TRUE(DecodePicture(stream, &decoded));
        SmallCopy copy;
        ASSERT_TRUE(MakeSmallCopy(decoded, &copy, nullptr));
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
    stream->Release();
}

// The worker gives a copy up for the next request: none is kept, and asking stops at once.
TEST_F(SmallCopyOf, AGivenUpCopyIsNone)
{
    IStream *stream = FixtureStream(L"pictures\\checkerboard_3000.png");
    ASSERT_TRUE(stream);
    {
        DecodedPicture decoded;
        ASSERT_TRUE(DecodePicture(stream, &decoded));
        static int asked;
        asked = 0;
        SmallCopy copy;
        EXPECT_FALSE(MakeSmallCopy(decoded, &copy, [] { return ++asked < 3; }));
        EXPECT_EQ(asked, 3);
    }
    stream->Release();
}

}  // namespace
