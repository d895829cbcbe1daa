#include "fuzz/input_readers.h"

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <vector>

#include "art/jpeg_orientation.h"
#include "art/picture_header.h"
#include "art/picture_names.h"
#include "art/tags/ape_cover.h"
#include "art/tags/asf_objects.h"
#include "art/tags/asf_reader.h"
#include "art/tags/dsf_reader.h"
#include "art/tags/id3v2_reader.h"
#include "art/tags/mp4_atoms.h"
#include "art/tags/tag_alloc.h"
#include "art/tags/tag_alloc_failure.h"
#include "art/tags/vorbis_picture.h"
#include "art/zip/zip_extract.h"
#include "art/zip/zip_find.h"
#include "bar/settings_store.h"
#include "fuzz/fake_profile_store.h"
#include "fuzz/fake_unzip.h"
#include "fuzz/memory_file.h"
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

// Reads input once, then again with each of its first allocations, at most tried of
// them, failing in turn; what the first read handed back.
size_t ReadWithEachAllocationFailing(size_t (*read)(ByteRange), ByteRange input, uint64_t tried)
{
    uint64_t before = TagAllocCount();
    size_t handedBack = read(input);
    uint64_t allocations = TagAllocCount() - before;
    for (uint64_t fail = 0; fail < allocations && fail < tried; ++fail) {
        FailTagAllocAfter(int64_t(fail));
        read(input);
        FailTagAllocAfter(kTagAllocNeverFails);
    }
    return handedBack;
}

// A tag read from a file the band reads in parts: the front-cover choice.
size_t ReadTagPart(uint8_t *part, size_t length)
{
    size_t handedBack = 0;
    if (part) {
        ID3v2Tag *tag = ParseID3v2TagWithin(part, length);
        handedBack = TouchPicture(FindFrontCoverApic(tag));
        FreeID3v2Tag(tag);
    }
    TagFree(part);
    return handedBack;
}

size_t ReadDsfFile(ByteRange input)
{
    size_t length = 0;
    uint8_t *tag = ReadDsfTag(MemoryFile(&input), &length);
    return ReadTagPart(tag, length);
}

size_t ReadAsfFile(ByteRange input)
{
    size_t length = 0;
    uint8_t *header = ReadAsfHeader(MemoryFile(&input), &length);
    ByteRange picture = header ? FindAsfPicture(ByteRange{header, length}) : ByteRange{};
    size_t handedBack = picture.data ? TouchBytes(picture.data, picture.size) : 0;
    TagFree(header);
    return handedBack;
}

size_t FindAndTouchVorbisPicture(ByteRange input)
{
    VorbisPicture *picture = FindVorbisPicture(input);
    size_t length = picture ? TouchBytes(picture->bytes, picture->length) : 0;
    FreeVorbisPicture(picture);
    return length;
}

// Every frame decoded as if it were a picture frame, then the front-cover choice.
size_t ReadTagFrames(ByteRange input)
{
    ID3v2Tag *tag = ParseID3v2TagWithin(input.data, input.size);
    size_t handedBack = 0;
    ID3v2FrameCursor cursor = {};
    ID3v2Frame frame;
    while (NextID3v2Frame(tag, &cursor, &frame)) {
        // A 2.2 frame is read as a picture frame by its three-character id and NUL.
        memcpy(frame.id, frame.version < kId3v23 ? "PIC" : "APIC", sizeof frame.id);
        handedBack += TouchPicture(DecodeApicFrame(&frame));
    }
    handedBack += TouchPicture(FindFrontCoverApic(tag));
    FreeID3v2Tag(tag);
    return handedBack;
}

const char kFakeArchivePath[] = "C:\\music\\album.zip";
size_t KeptZipBytes;

// As the plug-in keeps an extracted picture: only bytes that read as one.
bool KeepZipBytes(const void *bytes, uint32_t count)
{
    KeptZipBytes = TouchBytes(static_cast<const uint8_t *>(bytes), count);
    return IsDrawablePicture(bytes, count);
}

// The bytes kept from an entry, as the plug-in takes an extracted picture.
size_t ExtractAsThePlugin(const UnzipSeam &unzip, const UnzipRecord &record, unsigned codePage)
{
    KeptZipBytes = 0;
    return ExtractZipEntry(unzip, kFakeArchivePath, record, codePage, KeepZipBytes) ? KeptZipBytes : 0;
}

bool WithinRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool SettingsInRange(const BarSettings &settings)
{
    return WithinRange(settings.bandheight, kMinBandHeight, kMaxBandHeight) &&
           WithinRange(settings.volumetextwidth, 0, kMaxSettingWidth) &&
           WithinRange(settings.seektextwidth, 0, kMaxSettingWidth) &&
           WithinRange(settings.volumebarwidth, kFillRowWidth, kMaxSettingWidth) &&
           WithinRange(settings.seekbarwidth, kFillRowWidth, kMaxSettingWidth) &&
           wmemchr(settings.name, L'\0', kFontNameCapacity) != nullptr;
}

bool SameSettings(const BarSettings &a, const BarSettings &b)
{
    return wcscmp(a.name, b.name) == 0 && memcmp(&a.size, &b.size, sizeof a - offsetof(BarSettings, size)) == 0;
}

}  // namespace

size_t ReadAsId3v2Tag(ByteRange input)
{
    size_t handedBack = ReadWithEachAllocationFailing(ReadTagFrames, input, kFailedAllocationsTried);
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
    return ReadWithEachAllocationFailing(FindAndTouchVorbisPicture, input, UINT64_MAX);
}

size_t ReadAsZipArchive(ByteRange input)
{
    std::vector<ZipEntry> entries;
    if (!ReadZipDirectory(input, &entries)) return 0;
    size_t handedBack = 0;
    std::vector<uint8_t> buffer;
    for (const ZipEntry &entry : entries) {
        for (const PictureName &picture : kPictureNames)
            gTouchedBytes ^= MatchesWildcard(picture.pattern, entry.name.c_str());
        gTouchedBytes ^= MatchesWildcard(kEveryEntry, entry.name.c_str());
        if (entry.originalSize > kMaxExtracted) continue;
        buffer.assign(entry.originalSize, 0);
        size_t written = 0;
        ExtractZipEntry(input, entry, buffer.data(), buffer.size(), &written);
        handedBack += TouchBytes(buffer.data(), written);
    }
    return handedBack;
}

// One walk of the archive, every picture name matched as the plug-in matches them,
// and the first root entry and each name's entry extracted.
size_t ReadAsZipListing(ByteRange input)
{
    unsigned codePage = 0;
    const UnzipSeam &unzip = StartFakeUnzip(input, &codePage);
    PictureNameMatches<UnzipRecord> matches = {};
    UnzipRecord first;
    bool any = false;
    WalkZipRoot(unzip, kFakeArchivePath, codePage, [&](const UnzipRecord &record) {
        if (!IsRootEntryName(record.Name(), codePage)) __builtin_trap();
        if (!any) first = record;
        any = true;
        return MatchPictureNames(&matches, AllPictureNames(), 0, TrackNames<char>{"01 track", "album"}, record.Name(),
                                 record);
    });
    size_t handedBack = any ? ExtractAsThePlugin(unzip, first, codePage) : 0;
    for (int i = 0; i < kPictureNameCount; ++i)
        if (matches.matched[i]) handedBack += ExtractAsThePlugin(unzip, matches.entries[i], codePage);
    if (!FakeUnzipBalanced()) __builtin_trap();
    return handedBack;
}

size_t ReadAsSettingsFile(ByteRange input)
{
    ProfileStore store = StartFakeProfileStore(input);
    BarSettings first = {}, second = {};
    ReadBarSettings(store, &first);
    WriteBarSettings(store, first);
    ReadBarSettings(store, &second);
    if (!SettingsInRange(first) || !SameSettings(first, second)) __builtin_trap();
    return wcslen(first.name);
}

size_t ReadAsPictureHeader(ByteRange input)
{
    PictureHeader header;
    if (!ReadPictureHeader(input, &header)) return 0;
    if (header.format == kPictureFormatNone || header.width == 0 || header.height == 0) __builtin_trap();
    return IsDrawablePicture(input.data, input.size) ? 1 : 0;
}

size_t ReadAsDsfFile(ByteRange input)
{
    return ReadWithEachAllocationFailing(ReadDsfFile, input, kFailedAllocationsTried);
}

size_t ReadAsAsfFile(ByteRange input)
{
    return ReadWithEachAllocationFailing(ReadAsfFile, input, kFailedAllocationsTried);
}
