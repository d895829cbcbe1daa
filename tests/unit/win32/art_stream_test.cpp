// The one picture, in a stream or a file: a new one takes the place of the one before it.
#include "art/art_stream.h"

#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "art/memory_stream.h"
#include "art/picture_file.h"

namespace {

TEST(ArtStream, FillReleasesTheStreamItReplaces)
{
    const BYTE first[] = {1, 2, 3};
    const BYTE second[] = {4, 5};
    ASSERT_TRUE(FillArtStream(first, sizeof first));
    IStream *replaced = ArtStream();
    replaced->AddRef();

    ASSERT_TRUE(FillArtStream(second, sizeof second));
    EXPECT_NE(ArtStream(), replaced);
    EXPECT_EQ(replaced->Release(), 0u) << "the replaced stream is still referenced";

    STATSTG stat = {};
    ASSERT_EQ(ArtStream()->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, sizeof second);
    ReleaseArtStream();
    EXPECT_EQ(ArtStream(), nullptr);
}

TEST(ArtStream, AFileAndAStreamTakeEachOthersPlace)
{
    const BYTE bytes[] = {1, 2, 3};
    ASSERT_TRUE(FillArtStream(bytes, sizeof bytes));
    ASSERT_TRUE(HoldArtFile(L"C:\\music\\folder.jpg"));
    EXPECT_EQ(ArtStream(), nullptr);
    EXPECT_STREQ(ArtFile(), L"C:\\music\\folder.jpg");

    ASSERT_TRUE(FillArtStream(bytes, sizeof bytes));
    EXPECT_STREQ(ArtFile(), L"");

    std::wstring tooLong(kPictureFileNameCapacity, L'a');
    EXPECT_FALSE(HoldArtFile(tooLong.c_str()));
    EXPECT_EQ(ArtStream(), nullptr);
    EXPECT_STREQ(ArtFile(), L"");
}

TEST(ArtStream, TheWorkersBytesTakeTheFilesPlaceOnly)
{
    const BYTE bytes[] = {1, 2, 3};
    ASSERT_TRUE(HoldArtFile(L"C:\\music\\folder.jpg"));
    IStream *read = CopyIntoStream(bytes, sizeof bytes);
    ASSERT_NE(read, nullptr);
    AdoptArtFileBytes(read);
    EXPECT_EQ(ArtStream(), read);
    EXPECT_STREQ(ArtFile(), L"");

    // Bytes coming after the file was let go are dropped.
    IStream *late = CopyIntoStream(bytes, sizeof bytes);
    late->AddRef();
    ReleaseArtStream();
    AdoptArtFileBytes(late);
    EXPECT_EQ(ArtStream(), nullptr);
    EXPECT_EQ(late->Release(), 0u);
}

TEST(MemoryStream, FilledInPlaceHoldsExactlyTheBytesWritten)
{
    IStream *stream = StreamFilledInPlace(100, [](void *bytes, DWORD capacity) -> DWORD {
        EXPECT_EQ(capacity, 100u);
        memset(bytes, 7, 3);
        return 3;
    });
    ASSERT_NE(stream, nullptr);
    STATSTG stat = {};
    ASSERT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, 3u);
    BYTE read[4] = {};
    ULONG count = 0;
    stream->Read(read, sizeof read, &count);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(read[2], 7);
    stream->Release();

    EXPECT_EQ(StreamFilledInPlace(100, [](void *, DWORD) -> DWORD { return 0; }), nullptr);
}

}  // namespace
