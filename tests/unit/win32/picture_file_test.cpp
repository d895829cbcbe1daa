// Which folder pictures the player's thread reads whole and which it leaves,
// by name, to the art worker: only a file past the head whose head already
// shows a picture that can be drawn.
#include "art/picture_file.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "tests/unit/win32/fixture_files.h"

namespace {

const size_t kPastTheHead = 2 * kPictureHeadBytes;
const uint8_t kJpegComment[] = {0xFF, 0xFE};
const size_t kCommentPayload = 60000;

std::vector<uint8_t> RedJpeg()
{
    return Expected("ffmpeg_id3v23_apic.mp3.apic.bin");
}

std::vector<uint8_t> Padded(std::vector<uint8_t> bytes)
{
    bytes.resize(kPastTheHead, 0);
    return bytes;
}

// Comment segments after the start of image push the frame header past the head.
std::vector<uint8_t> FrameHeaderPastTheHead()
{
    std::vector<uint8_t> jpeg = RedJpeg();
    std::vector<uint8_t> bytes(jpeg.begin(), jpeg.begin() + 2);
    while (bytes.size() < kPictureHeadBytes) {
        bytes.insert(bytes.end(), std::begin(kJpegComment), std::end(kJpegComment));
        bytes.push_back(uint8_t((kCommentPayload + 2) >> 8));
        bytes.push_back(uint8_t((kCommentPayload + 2) & 0xFF));
        bytes.insert(bytes.end(), kCommentPayload, 'c');
    }
    bytes.insert(bytes.end(), jpeg.begin() + 2, jpeg.end());
    return bytes;
}

TEST(LoadPictureFile, OnlyALongFileWithADrawableHeadIsLeftToTheWorker)
{
    std::string text = "not a picture";
    const struct {
        const char *what;
        std::vector<uint8_t> bytes;
        PictureFileLoad load;
    } cases[] = {
        {"a small JPEG", RedJpeg(), kPictureFileRead},
        {"a JPEG padded past the head", Padded(RedJpeg()), kPictureFileByName},
        {"a JPEG whose frame header lies past the head", FrameHeaderPastTheHead(), kPictureFileRead},
        {"text padded past the head", Padded(std::vector<uint8_t>(text.begin(), text.end())), kPictureFileRefused},
    };
    TempFolder folder;
    std::wstring name = folder.path + L"folder.jpg";
    PictureHead head;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(RedJpeg().empty());
        ASSERT_TRUE(WriteFileBytes(name, c.bytes));
        OwnedStream stream;
        EXPECT_EQ(LoadPictureFile(name.c_str(), &head, &stream), c.load);
        EXPECT_EQ(stream.get() != nullptr, c.load == kPictureFileRead);
    }
}

TEST(ReadPictureFile, HoldsTheWholeFileOrNothing)
{
    TempFolder folder;
    std::wstring name = folder.path + L"folder.jpg";
    ASSERT_TRUE(WriteFileBytes(name, Padded(RedJpeg())));
    OwnedStream stream = ReadPictureFile(name.c_str());
    ASSERT_NE(stream.get(), nullptr);
    STATSTG stat = {};
    ASSERT_EQ(stream.get()->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, kPastTheHead);

    EXPECT_EQ(ReadPictureFile((folder.path + L"missing.jpg").c_str()).get(), nullptr);
    ASSERT_TRUE(WriteFileBytes(name, std::string("not a picture")));
    EXPECT_EQ(ReadPictureFile(name.c_str()).get(), nullptr);
}

}  // namespace
