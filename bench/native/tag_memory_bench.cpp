// Peak memory of the ID3v2 reader for the worst tags, over the tag's own bytes (which
// the audio library holds anyway): each case runs in a child process of its own, and
// the growth of its peak resident size while the tag is read is reported beside the
// goal of one picture (at most the cap) and 1 MiB. The picture goes into a record as the plug-in puts
// it: a picture in the tag is copied, a decoded one is taken over.
// Run without the sanitizers: build/native-bench/bench/tag_memory_bench
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "art/tags/id3v2_reader.h"
#include "common/picture_limit.h"

namespace {

typedef std::vector<uint8_t> Bytes;

const size_t kMiB = 1 << 20;
const size_t kHugeTag = 256 * kMiB;
const size_t kHugePicture = 250 * kMiB;
const size_t kFrameHeaderSize = 10;
const uint8_t kWholeTagUnsynchronised = 0x80;
const uint8_t kFrameUnsynchronised = 0x02;
const uint8_t kV24Compressed = 0x09;  // compressed, with its data length indicator
const char kApicFields[] = "\0image/jpeg\0\3front";

void PutSyncsafe(uint8_t *at, size_t n)
{
    at[0] = uint8_t((n >> 21) & 0x7F);
    at[1] = uint8_t((n >> 14) & 0x7F);
    at[2] = uint8_t((n >> 7) & 0x7F);
    at[3] = uint8_t(n & 0x7F);
}

void PutPlain(uint8_t *at, size_t n)
{
    at[0] = uint8_t(n >> 24);
    at[1] = uint8_t(n >> 16);
    at[2] = uint8_t(n >> 8);
    at[3] = uint8_t(n);
}

// A tag of the given version and flags around body, written in place to spare a copy.
Bytes TagAround(uint8_t major, uint8_t flags, size_t bodySize)
{
    Bytes tag(10 + bodySize, 0);
    memcpy(tag.data(), "ID3", 3);
    tag[3] = major;
    tag[5] = flags;
    PutSyncsafe(tag.data() + 6, bodySize);
    return tag;
}

// One APIC frame at the start of the body, its picture bytes all 0x5A (no 0xFF, so
// unsynchronisation changes nothing in them).
void PutApic(Bytes *tag, uint8_t major, uint8_t formatFlags, size_t pictureSize)
{
    uint8_t *frame = tag->data() + 10;
    size_t content = sizeof kApicFields + pictureSize;
    memcpy(frame, "APIC", 4);
    if (major == 4)
        PutSyncsafe(frame + 4, content);
    else
        PutPlain(frame + 4, content);
    frame[9] = formatFlags;
    memcpy(frame + kFrameHeaderSize, kApicFields, sizeof kApicFields);
    memset(frame + kFrameHeaderSize + sizeof kApicFields, 0x5A, pictureSize);
}

Bytes EmptyFrames()
{
    Bytes tag = TagAround(3, 0, kHugeTag);
    for (size_t at = 10; at + kFrameHeaderSize <= tag.size(); at += kFrameHeaderSize) memcpy(&tag[at], "TIT2", 4);
    return tag;
}

Bytes Picture(uint8_t major, uint8_t tagFlags, uint8_t frameFlags, size_t pictureSize)
{
    Bytes tag = TagAround(major, tagFlags, kFrameHeaderSize + sizeof kApicFields + pictureSize);
    PutApic(&tag, major, frameFlags, pictureSize);
    return tag;
}

// A compressed frame whose data length indicator claims the cap; zlib's stored blocks
// of zero bytes would not be smaller, so the claim is made over a short stream.
Bytes CompressedClaimingTheCap()
{
    const uint8_t stream[] = {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
    Bytes tag = TagAround(4, 0, kFrameHeaderSize + 4 + kMaxPictureBytes / 1032 + sizeof stream);
    uint8_t *frame = tag.data() + 10;
    memcpy(frame, "APIC", 4);
    PutSyncsafe(frame + 4, tag.size() - 10 - kFrameHeaderSize);
    frame[9] = kV24Compressed;
    PutSyncsafe(frame + kFrameHeaderSize, kMaxPictureBytes);
    memcpy(frame + kFrameHeaderSize + 4, stream, sizeof stream);
    return tag;
}

struct MemoryCase {
    const char *name;
    Bytes (*make)();
};

const MemoryCase kCases[] = {
    {"256 MiB of empty frames", EmptyFrames},
    {"250 MiB picture, whole tag unsynchronised", [] { return Picture(3, kWholeTagUnsynchronised, 0, kHugePicture); }},
    {"250 MiB picture, frame unsynchronised", [] { return Picture(4, 0, kFrameUnsynchronised, kHugePicture); }},
    {"250 MiB picture", [] { return Picture(4, 0, 0, kHugePicture); }},
    {"picture at the cap", [] { return Picture(4, 0, 0, kMaxPictureBytes); }},
    {"picture at the cap, frame unsynchronised", [] { return Picture(4, 0, kFrameUnsynchronised, kMaxPictureBytes); }},
    {"picture at the cap, whole tag unsynchronised",
     [] { return Picture(3, kWholeTagUnsynchronised, 0, kMaxPictureBytes); }},
    {"compressed frame claiming the cap", CompressedClaimingTheCap},
};

size_t PeakResidentBytes()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return size_t(usage.ru_maxrss) * 1024;
}

// What the plug-in's record holds: a copy of a picture in the tag, the decoded block otherwise.
uint8_t *PutIntoRecord(ApicPicture *picture)
{
    if (picture->owned) {
        uint8_t *taken = picture->owned;
        picture->owned = nullptr;
        return taken;
    }
    uint8_t *copy = static_cast<uint8_t *>(malloc(picture->length));
    memcpy(copy, picture->bytes, picture->length);
    return copy;
}

void RunCase(const MemoryCase &c)
{
    Bytes tag = c.make();
    size_t before = PeakResidentBytes();
    ID3v2Tag *parsed = ParseID3v2Tag(tag.data());
    ApicPicture *picture = FindFrontCoverApic(parsed);
    uint32_t length = picture ? picture->length : 0;
    uint8_t *record = picture ? PutIntoRecord(picture) : nullptr;
    FreeApicPicture(picture);
    FreeID3v2Tag(parsed);
    volatile uint8_t touched = record ? record[length - 1] : 0;
    (void)touched;
    free(record);
    double grown = double(PeakResidentBytes() - before) / kMiB;
    double goal = double(kMaxPictureBytes) / kMiB + 1;
    printf("%-46s tag %7.1f MiB  picture %6.1f MiB  peak +%6.1f MiB  goal +%6.1f MiB  %s\n", c.name,
           double(tag.size()) / kMiB, double(length) / kMiB, grown, goal, grown <= goal ? "within" : "OVER");
}

}  // namespace

int main()
{
    int over = 0;
    for (const MemoryCase &c : kCases) {
        fflush(stdout);
        pid_t child = fork();
        if (child == 0) {
            RunCase(c);
            fflush(stdout);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        over += !WIFEXITED(status);
    }
    return over;
}
