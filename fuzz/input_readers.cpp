#include "fuzz/input_readers.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "art/jpeg_orientation.h"
#include "art/picture_names.h"
#include "art/tags/ape_cover.h"
#include "art/tags/id3v2_reader.h"
#include "art/tags/mp4_atoms.h"
#include "art/tags/tag_alloc.h"
#include "art/tags/tag_alloc_failure.h"
#include "art/tags/vorbis_picture.h"
#include "fuzz/touch_bytes.h"
#include "host/unzip32/wildcard.h"
#include "host/unzip32/zip_archive.h"

namespace {

// Entries declaring more than this are skipped, so that a size field alone cannot exhaust memory.
const size_t kMaxExtracted = 1 << 20;
// The pattern that lists every entry, beside the plug-in's picture names.
const char kEveryEntry[] = "*";

// Allocations made to fail one by one after a read, at most this many: enough for
// the tag, the picture buffers and the picture of the first frames.
const uint64_t kFailedAllocationsTried = 8;

size_t TouchPicture(ApicPicture *picture)
{
    size_t length = picture ? TouchBytes(picture->bytes, picture->length) : 0;
    FreeApicPicture(picture);
    return length;
}

// Every frame decoded as if it were an "APIC" frame, then the front-cover choice.
size_t ReadTagFrames(ByteRange input)
{
    ID3v2Tag *tag = ParseID3v2TagWithin(input.data, input.size);
    size_t handedBack = 0;
    ID3v2FrameCursor cursor = {};
    ID3v2Frame frame;
    while (NextID3v2Frame(tag, &cursor, &frame)) {
        memcpy(frame.id, "APIC", sizeof frame.id);
        handedBack += TouchPicture(DecodeApicFrame(&frame));
    }
    handedBack += TouchPicture(FindFrontCoverApic(tag));
    FreeID3v2Tag(tag);
    return handedBack;
}

}  // namespace

size_t ReadAsId3v2Tag(ByteRange input)
{
    uint64_t before = TagAllocCount();
    size_t handedBack = ReadTagFrames(input);
    uint64_t allocations = TagAllocCount() - before;
    for (uint64_t fail = 0; fail < allocations && fail < kFailedAllocationsTried; ++fail) {
        FailTagAllocAfter(int64_t(fail));
        ReadTagFrames(input);
        FailTagAllocAfter(kTagAllocNeverFails);
    }
    size_t decodedLength = 0;
    uint8_t *decoded = RemoveUnsynchronisation(input.data, input.size, &decodedLength);
    if (decoded) TouchBytes(decoded, decodedLength);
    TagFree(decoded);
    return handedBack;
}

size_t ReadAsMp4File(ByteRange input)
{
    ByteRange cover = {};
    if (!FindMp4Cover(input, &cover) || !cover.data) return 0;
    return TouchBytes(cover.data, cover.size);
}

size_t ReadAsApeCoverItem(ByteRange input)
{
    ByteRange picture = {};
    if (!SplitApeCoverItem(input, &picture)) return 0;
    return TouchBytes(picture.data, picture.size);
}

size_t ReadAsJpegOrientation(ByteRange input)
{
    return size_t(ReadJpegOrientation(input));
}

size_t ReadAsVorbisComments(ByteRange input)
{
    uint64_t before = TagAllocCount();
    VorbisPicture *picture = FindVorbisPicture(input);
    uint64_t allocations = TagAllocCount() - before;
    size_t length = picture ? TouchBytes(picture->bytes, picture->length) : 0;
    FreeVorbisPicture(picture);
    for (uint64_t fail = 0; fail < allocations; ++fail) {
        FailTagAllocAfter(int64_t(fail));
        FreeVorbisPicture(FindVorbisPicture(input));
        FailTagAllocAfter(kTagAllocNeverFails);
    }
    return length;
}

size_t ReadAsZipArchive(ByteRange input)
{
    std::vector<ZipEntry> entries;
    if (!ReadZipDirectory(input, &entries)) return 0;
    size_t handedBack = 0;
    std::vector<uint8_t> buffer;
    for (const ZipEntry &entry : entries) {
        for (const PictureName &picture : kPictureNames)
            gTouchedBytes ^= MatchesWildcard(picture.archivePattern, entry.name.c_str());
        gTouchedBytes ^= MatchesWildcard(kEveryEntry, entry.name.c_str());
        if (entry.originalSize > kMaxExtracted) continue;
        buffer.assign(entry.originalSize, 0);
        size_t written = 0;
        ExtractZipEntry(input, entry, buffer.data(), buffer.size(), &written);
        handedBack += TouchBytes(buffer.data(), written);
    }
    return handedBack;
}
