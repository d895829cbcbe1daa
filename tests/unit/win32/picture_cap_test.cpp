// Sizes from outside bytes meet the picture cap before memory is set aside:
// zip entries as the archive library describes them, and embedded pictures as
// BASS serves them, from memory the test owns.
#include <cstring>
#include <gtest/gtest.h>

#include "art/tags/embedded_picture.h"
#include "art/zip/unzip_api.h"
#include "art/zip/zip_extract.h"
#include "common/picture_limit.h"
#include "link/bass_api.h"

namespace {

const DWORD kOverCap = kMaxPictureBytes + 1;
const DWORD kNotAsked = ~DWORD(0);

DWORD AskedBufferSize;  // the buffer size the library was last asked to fill
DWORD KeptCount;

int WINAPI FillingExtract(HWND, LPCSTR, LPBYTE buffer, DWORD bufferSize, time_t *, LPWORD, LPDWORD written)
{
    AskedBufferSize = bufferSize;
    buffer[bufferSize - 1] = 0x5A;
    *written = bufferSize;
    return 0;
}

bool Keep(const void *, uint32_t count)
{
    KeptCount = count;
    return true;
}

class ZipEntrySize : public testing::Test {
protected:
    void SetUp() override
    {
        UnzipApiTable fake = {};
        fake.ExtractMem = FillingExtract;
        UseUnzipTable(fake);
    }
    void TearDown() override { UseUnzipTable(UnzipApiTable{}); }
};

TEST_F(ZipEntrySize, DeclaredSizeMustFitTheCompressedBytesAndTheCap)
{
    const struct {
        const char *what;
        DWORD original;
        DWORD compressed;
        bool extracted;
    } cases[] = {
        {"stored: sizes equal", 5000, 5000, true},
        {"deflated at the deflate limit", 1032 * 700, 700, true},
        {"one byte past the deflate limit", 1032 * 700 + 1, 700, false},
        {"16 MiB declared for 700 compressed bytes", 16u << 20, 700, false},
        {"at the cap", kMaxPictureBytes, kMaxPictureBytes / 1000, true},
        {"one byte over the cap", kOverCap, kOverCap, false},
        {"nearly 4 GiB, both sizes", 0xFFFFFFF0u, 0xFFFFFFF0u, false},
        {"a size with no compressed bytes", 1, 0, false},
        {"size 0", 0, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        INDIVIDUALINFO info = {};
        info.originalSize = c.original;
        info.compressedSize = c.compressed;
        lstrcpyA(info.fileName, "cover.jpg");
        UnzipRecord record;
        memcpy(record.bytes, &info, sizeof info);
        AskedBufferSize = kNotAsked;
        KeptCount = 0;
        EXPECT_EQ(ExtractZipEntry(Unzip32Seam(), "C:\\album.zip", record, GetACP(), Keep), c.extracted);
        EXPECT_EQ(AskedBufferSize, c.extracted ? c.original : kNotAsked);
        EXPECT_EQ(KeptCount, c.extracted ? c.original : 0u);
    }
}

// What the fake BASS serves: a FLAC picture block and an APE cover item whose
// bytes lie in one block of zero pages, large enough for a picture over the cap.
struct ServedTags {
    bool flac;
    TAG_FLAC_PICTURE flacPicture;
    bool ape;
    TAG_APE_BINARY apeItem;
};
ServedTags Served;

BOOL WINAPI NoChannelInfo(DWORD, BASS_CHANNELINFO *)
{
    return FALSE;
}

const char *WINAPI ServedTag(DWORD, DWORD type)
{
    if (type == kBassTagFlacPicture && Served.flac) return reinterpret_cast<const char *>(&Served.flacPicture);
    if (type == kBassTagApeBinary && Served.ape) return reinterpret_cast<const char *>(&Served.apeItem);
    return nullptr;
}

const char kApeCoverName[] = "c.jpg";  // the item's value begins with this name and its NUL
const DWORD kSmallPicture = 300;

class EmbeddedPictureSize : public testing::Test {
protected:
    void SetUp() override
    {
        bytes_ = static_cast<BYTE *>(
            VirtualAlloc(nullptr, kOverCap + sizeof kApeCoverName, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        ASSERT_NE(bytes_, nullptr);
        memcpy(bytes_, kApeCoverName, sizeof kApeCoverName);
        BassApiTable fake = {};
        fake.ChannelGetInfo = NoChannelInfo;
        fake.ChannelGetTags = ServedTag;
        UseBassTable(fake);
    }
    void TearDown() override
    {
        UseBassTable(BassApiTable{});
        Served = ServedTags{};
        if (bytes_) VirtualFree(bytes_, 0, MEM_RELEASE);
    }
    // The picture's bytes follow the APE item's name in the shared block.
    void ServeFlac(DWORD length)
    {
        Served.flac = true;
        Served.flacPicture.length = length;
        Served.flacPicture.data = bytes_ + sizeof kApeCoverName;
    }
    void ServeApe(DWORD pictureLength)
    {
        Served.ape = true;
        Served.apeItem = TAG_APE_BINARY{"Cover Art (front)", bytes_, DWORD(sizeof kApeCoverName) + pictureLength};
    }
    BYTE *bytes_ = nullptr;
};

TEST_F(EmbeddedPictureSize, PictureOverTheCapIsPassedOverForTheNextKind)
{
    const struct {
        const char *what;
        DWORD flac;  // 0: no FLAC picture
        DWORD ape;   // 0: no APE cover item
        PictureKind kind;
        DWORD length;
    } cases[] = {
        {"FLAC picture at the cap", kMaxPictureBytes, 0, kPictureFlac, kMaxPictureBytes},
        {"FLAC picture over the cap", kOverCap, 0, kPictureNone, 0},
        {"FLAC picture over the cap, then an APE cover", kOverCap, kSmallPicture, kPictureApe, kSmallPicture},
        {"APE cover at the cap", 0, kMaxPictureBytes, kPictureApe, kMaxPictureBytes},
        {"APE cover over the cap", 0, kOverCap, kPictureNone, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Served = ServedTags{};
        if (c.flac) ServeFlac(c.flac);
        if (c.ape) ServeApe(c.ape);
        PictureData *picture = ExtractEmbeddedPicture(1);
        EXPECT_EQ(GetPictureKind(picture), c.kind);
        EXPECT_EQ(GetPictureLength(picture), c.length);
        if (picture) {
            EXPECT_NE(GetPictureBytes(picture), nullptr);
        }
        FreePictureData(picture);
    }
}

}  // namespace
