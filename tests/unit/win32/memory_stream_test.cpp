// Streams over memory of their own: exactly the bytes written, and a clone that shares them.
#include "art/memory_stream.h"

#include <string.h>

#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(MemoryStream, FilledInPlaceHoldsExactlyTheBytesWritten)
{
    OwnedStream stream = StreamFilledInPlace(100, [](void *bytes, DWORD capacity) -> DWORD {
        EXPECT_EQ(capacity, 100u);
        memset(bytes, 7, 3);
        return 3;
    });
    ASSERT_NE(stream.get(), nullptr);
    STATSTG stat = {};
    ASSERT_EQ(stream.get()->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, 3u);
    BYTE read[4] = {};
    ULONG count = 0;
    stream.get()->Read(read, sizeof read, &count);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(read[2], 7);

    EXPECT_EQ(StreamFilledInPlace(100, [](void *, DWORD) -> DWORD { return 0; }).get(), nullptr);
}

// A moved stream changes owner, so that it is released once; a clone reads the same bytes.
TEST(MemoryStream, MovesChangeOwnerAndClonesShareTheBytes)
{
    const BYTE bytes[] = {1, 2, 3};
    OwnedStream first = CopyIntoStream(bytes, sizeof bytes);
    ASSERT_NE(first.get(), nullptr);
    IStream *raw = first.get();
    raw->AddRef();
    OwnedStream second = std::move(first);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(second.get(), raw);

    OwnedStream clone = CloneStream(second.get());
    ASSERT_NE(clone.get(), nullptr);
    LARGE_INTEGER start = {};
    clone.get()->Seek(start, STREAM_SEEK_SET, nullptr);
    BYTE read[3] = {};
    ULONG count = 0;
    clone.get()->Read(read, sizeof read, &count);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(read[2], 3);
    EXPECT_EQ(CloneStream(nullptr).get(), nullptr);

    second = OwnedStream();
    clone = OwnedStream();
    EXPECT_EQ(raw->Release(), 0u) << "a moved or cloned stream is still referenced";
}

}  // namespace
