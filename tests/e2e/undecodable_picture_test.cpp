// Pictures that no decoder draws, or that claim more pixels than the band decodes,
// count as no picture: the search goes on to the next name or source, and a good
// picture beside them is shown.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
const uint8_t kJpegFrameMarker[] = {0xFF, 0xC0};
const size_t kFrameHeightOffset = 5;  // from the marker: length, precision, then height and width

// The red JPEG ffmpeg embedded in the fixture, as the file holds it.
size_t EmbeddedJpegAt(const std::vector<uint8_t> &track)
{
    std::vector<uint8_t> picture = ReadFileBytes(FixturePath(L"expected\\ffmpeg_id3v23_apic.mp3.apic.bin"));
    EXPECT_FALSE(picture.empty());
    auto at = std::search(track.begin(), track.end(), picture.begin(), picture.end());
    EXPECT_NE(at, track.end());
    return size_t(at - track.begin());
}

void BreakSignature(std::vector<uint8_t> *track)
{
    size_t at = EmbeddedJpegAt(*track);
    (*track)[at] = (*track)[at + 1] = 0;
}

// The frame header claims 65535 x 65535 pixels; the frame's length stays.
void ClaimHugeSize(std::vector<uint8_t> *track)
{
    size_t jpeg = EmbeddedJpegAt(*track);
    auto frame =
        std::search(track->begin() + jpeg, track->end(), std::begin(kJpegFrameMarker), std::end(kJpegFrameMarker));
    ASSERT_NE(frame, track->end());
    std::fill(frame + kFrameHeightOffset, frame + kFrameHeightOffset + 4, 0xFF);
}

// A PNG signature and header that claim 20000 x 20000 pixels, and nothing after them.
std::string HugePngHeader()
{
    return std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x4E\x20\0\0\x4E\x20\x08\x06\0\0\0", 29);
}

const uint8_t kJpegScanMarker[] = {0xFF, 0xDA};
const uint8_t kJpegEnd = 0xD9;

// The JPEG at offset at ends where its scan would begin: its headers read well, and
// only the decoder finds that it holds no picture.
void EndBeforeTheScan(std::vector<uint8_t> *bytes, size_t at = 0)
{
    auto scan = std::search(bytes->begin() + at, bytes->end(), std::begin(kJpegScanMarker), std::end(kJpegScanMarker));
    ASSERT_NE(scan, bytes->end());
    scan[1] = kJpegEnd;
}

void EndEmbeddedJpegBeforeTheScan(std::vector<uint8_t> *track)
{
    EndBeforeTheScan(track, EmbeddedJpegAt(*track));
}

// A JPEG of one colour that ends before its scan.
bool WriteScanlessJpeg(const std::wstring &path)
{
    if (!WriteSolidPicture(path, 40, 40, RGB(255, 0, 0), L"image/jpeg")) return false;
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    EndBeforeTheScan(&bytes);
    return WriteFileBytes(path, bytes);
}

class UndecodablePicture : public PluginCase {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FixturesFound());
        RemoveSettings();
        ASSERT_TRUE(LoadPlugin());
    }
};

TEST_F(UndecodablePicture, DamagedEmbeddedPictureLeavesTheFolderJpgShown)
{
    const struct {
        const char *what;
        void (*damage)(std::vector<uint8_t> *track);
    } cases[] = {
        {"the JPEG's signature broken", BreakSignature},
        {"the JPEG claims 65535 x 65535", ClaimHugeSize},
        {"the JPEG ends before its scan, which only the decode finds", EndEmbeddedJpegBeforeTheScan},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = ReadFileBytes(FixturePath(L"ffmpeg_id3v23_apic.mp3"));
        ASSERT_FALSE(bytes.empty());
        c.damage(&bytes);
        std::wstring folder = TempFolder(L"undecodable-embedded");
        std::wstring track = folder + L"\\01.mp3";
        ASSERT_TRUE(WriteFileBytes(track, bytes));
        ASSERT_TRUE(WriteSolidPicture(folder + L"\\folder.jpg", 40, 40, kGreen, L"image/jpeg"));
        PlayTracks({TrackAt(track)});
        EXPECT_TRUE(NearColour(ArtCentre(), kGreen)) << std::hex << ArtCentre();
        HostSetPlaylist({});
    }
}

TEST_F(UndecodablePicture, UndrawableFolderFilesGiveTheNextName)
{
    const struct {
        const char *what;
        std::function<bool(const std::wstring &)> write;
    } cases[] = {
        {"folder.jpg is text", [](const std::wstring &path) { return WriteFileBytes(path, "not a picture"); }},
        {"folder.jpg is empty", [](const std::wstring &path) { return WriteFileBytes(path, ""); }},
        {"folder.jpg is a PNG that claims 20000 x 20000",
         [](const std::wstring &path) { return WriteFileBytes(path, HugePngHeader()); }},
        {"folder.jpg ends before its scan", WriteScanlessJpeg},
        {"folder.jpg ends before its scan and is long enough for the worker to read it",
         [](const std::wstring &path) { return WriteScanlessJpeg(path) && PadFileTo(path, kLargePictureFileBytes); }},
        {"folder.jpg is long, and no picture from its start",
         [](const std::wstring &path) {
             return WriteFileBytes(path, "not a picture") && PadFileTo(path, kLargePictureFileBytes);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring folder = TempFolder(L"undecodable-folder");
        ASSERT_TRUE(c.write(folder + L"\\folder.jpg"));
        ASSERT_TRUE(WriteSolidPicture(folder + L"\\cover.jpg", 40, 40, kBlue, L"image/jpeg"));
        PlayTracks({TrackAt(WriteTrackFile(folder + L"\\01.mp3"))});
        EXPECT_TRUE(NearColour(ArtCentre(), kBlue)) << std::hex << ArtCentre();
        HostSetPlaylist({});
    }
}

TEST_F(UndecodablePicture, NoPictureAnywhereLeavesTheViewEmpty)
{
    std::vector<uint8_t> bytes = ReadFileBytes(FixturePath(L"ffmpeg_id3v23_apic.mp3"));
    ASSERT_FALSE(bytes.empty());
    BreakSignature(&bytes);
    std::wstring folder = TempFolder(L"undecodable-everywhere");
    std::wstring track = folder + L"\\01.mp3";
    ASSERT_TRUE(WriteFileBytes(track, bytes));
    ASSERT_TRUE(WriteFileBytes(folder + L"\\folder.png", HugePngHeader()));
    ASSERT_TRUE(WriteScanlessJpeg(folder + L"\\cover.jpg"));
    PlayTracks({TrackAt(track)});
    EXPECT_EQ(ArtCentre(), kWhite);
}

}  // namespace
