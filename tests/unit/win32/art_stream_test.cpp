// The one picture stream: a new fill takes the place of the stream before it.
#include "art/art_stream.h"

#include <string.h>

#include <gtest/gtest.h>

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

TEST(ArtStream, FilledInPlaceHoldsExactlyTheBytesWritten)
{
    ASSERT_TRUE(FillArtStreamInPlace(100, [](void *bytes, DWORD capacity) -> DWORD {
        EXPECT_EQ(capacity, 100u);
        memset(bytes, 7, 3);
        return 3;
    }));
    STATSTG stat = {};
    ASSERT_EQ(ArtStream()->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, 3u);
    BYTE read[4] = {};
    ULONG count = 0;
    ArtStream()->Read(read, sizeof read, &count);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(read[2], 7);

    EXPECT_FALSE(FillArtStreamInPlace(100, [](void *, DWORD) -> DWORD { return 0; }));
    EXPECT_EQ(ArtStream(), nullptr);
}

}  // namespace
