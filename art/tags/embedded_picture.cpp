#include "art/tags/embedded_picture.h"

#include <cstring>

#include "art/tags/ape_cover.h"
#include "art/tags/asf_objects.h"
#include "art/tags/asf_reader.h"
#include "art/tags/dsf_reader.h"
#include "art/tags/id3v2_reader.h"
#include "art/tags/mp4_reader.h"
#include "art/tags/picture_type.h"
#include "art/tags/tag_alloc.h"
#include "art/tags/track_file.h"
#include "art/tags/vorbis_picture.h"
#include "common/name_pattern.h"
#include "common/picture_limit.h"
#include "link/bass_api.h"

struct PictureData {
    PictureKind kind;
    void *data;
    DWORD length;
};

static const char kApeCoverKey[] = "Cover Art (front)";
static const DWORD kNoFlacPicture = ~DWORD(0);

// A record for a picture of length bytes, its data still null. Null when the record
// cannot be allocated, or the picture is empty or over the cap, so that the next
// step looks further.
static PictureData *NewPictureData(PictureKind kind, DWORD length)
{
    if (length == 0 || length > kMaxPictureBytes) return nullptr;
    PictureData *picture = static_cast<PictureData *>(HeapAlloc(GetProcessHeap(), 0, sizeof(PictureData)));
    if (!picture) return nullptr;
    picture->kind = kind;
    picture->data = nullptr;
    picture->length = length;
    return picture;
}

// A record holding a copy of the bytes; its data stays null when the copy cannot be
// allocated.
static PictureData *MakePictureData(PictureKind kind, const void *bytes, DWORD length)
{
    PictureData *picture = NewPictureData(kind, length);
    if (!picture) return nullptr;
    picture->data = HeapAlloc(GetProcessHeap(), 0, length);
    if (picture->data) memcpy(picture->data, bytes, length);
    return picture;
}

// A record that takes over *block rather than copy it: a block a reader made comes
// from the process heap, as the record's data does. *block is then null; it stays
// the caller's when no record is made.
static PictureData *TakeOverPictureData(PictureKind kind, uint8_t **block, DWORD length)
{
    PictureData *picture = NewPictureData(kind, length);
    if (!picture) return nullptr;
    picture->data = *block;
    *block = nullptr;
    return picture;
}

// A picture the reader had to decode is taken over.
static PictureData *FromApicPicture(ApicPicture *apic)
{
    if (!apic->owned) return MakePictureData(kPictureApic, apic->bytes, apic->length);
    return TakeOverPictureData(kPictureApic, &apic->owned, apic->length);
}

// The tag is freed.
static PictureData *FromId3v2Tag(ID3v2Tag *tag)
{
    ApicPicture *apic = FindFrontCoverApic(tag);
    PictureData *picture = apic ? FromApicPicture(apic) : nullptr;
    FreeApicPicture(apic);
    FreeID3v2Tag(tag);
    return picture;
}

static const TAG_FLAC_PICTURE *FlacPictureBlock(DWORD channel, DWORD index)
{
    return reinterpret_cast<const TAG_FLAC_PICTURE *>(Bass().ChannelGetTags(channel, kBassTagFlacPicture + index));
}

static bool IsFlacPicture(const TAG_FLAC_PICTURE *block)
{
    return block->data && block->length && block->length <= kMaxPictureBytes;
}

// The first front cover among the file's picture blocks, else the first picture.
// The first is asked for again, as BASS's record need not outlive the next call.
static PictureData *FromFlac(DWORD channel)
{
    DWORD first = kNoFlacPicture;
    for (DWORD index = 0; const TAG_FLAC_PICTURE *block = FlacPictureBlock(channel, index); ++index) {
        if (!IsFlacPicture(block)) continue;
        if (block->apic == kFrontCoverPictureType) return MakePictureData(kPictureFlac, block->data, block->length);
        if (first == kNoFlacPicture) first = index;
    }
    const TAG_FLAC_PICTURE *block = first == kNoFlacPicture ? nullptr : FlacPictureBlock(channel, first);
    return block ? MakePictureData(kPictureFlac, block->data, block->length) : nullptr;
}

static PictureData *FromApe(DWORD channel)
{
    for (DWORD index = 0;; ++index) {
        const TAG_APE_BINARY *item =
            reinterpret_cast<const TAG_APE_BINARY *>(Bass().ChannelGetTags(channel, kBassTagApeBinary + index));
        if (!item) return nullptr;
        if (!item->key || lstrcmpiA(item->key, kApeCoverKey) != 0) continue;
        ByteRange value{static_cast<const uint8_t *>(item->data), item->data ? item->length : 0};
        ByteRange bytes = {};
        if (!SplitApeCoverItem(value, &bytes)) return nullptr;
        return MakePictureData(kPictureApe, bytes.data, DWORD(bytes.size));
    }
}

// The file names each format read from the track's file may have: any other track's
// file is not read for it.
static const char *const kMp4Extensions[] = {".m4a", ".m4b", ".m4p", ".m4r", ".m4v", ".mp4", ".3gp", ".3g2", ".mov"};
static const char *const kDsfExtensions[] = {".dsf"};
static const char *const kAsfExtensions[] = {".wma", ".asf", ".wmv"};

// The text from the name's last dot on, of either width, against an ASCII extension, without case.
template <typename Char>
static bool HasExtension(const Char *name, const char *extension)
{
    const Char *dot = nullptr;
    for (const Char *at = name; *at; ++at)
        if (*at == Char('.')) dot = at;
    if (!dot) return false;
    for (; *dot && *extension; ++dot, ++extension)
        if (FoldedAsciiLetter(*dot) != Char(*extension)) return false;
    return !*dot && !*extension;
}

template <typename Char, size_t Count>
static bool HasOneOfExtensions(const Char *name, const char *const (&extensions)[Count])
{
    for (const char *extension : extensions)
        if (HasExtension(name, extension)) return true;
    return false;
}

template <size_t Count>
static bool TrackFileHasOneOf(const BASS_CHANNELINFO &info, const char *const (&extensions)[Count])
{
    if (!info.filename) return false;
    if (info.flags & kBassUnicode)
        return HasOneOfExtensions(reinterpret_cast<const wchar_t *>(info.filename), extensions);
    return HasOneOfExtensions(info.filename, extensions);
}

// What readPart takes from the track's file, when its name ends in one of extensions.
template <size_t Count>
static uint8_t *ReadTrackFile(const BASS_CHANNELINFO &info, const char *const (&extensions)[Count],
                              uint8_t *(*readPart)(const FileReader &, size_t *), size_t *length)
{
    if (!TrackFileHasOneOf(info, extensions)) return nullptr;
    return ReadTrackFilePart(info.filename, (info.flags & kBassUnicode) != 0, readPart, length);
}

// A DSF file's ID3v2 tag, which BASS does not hand over, read from the file.
static PictureData *FromDsf(const BASS_CHANNELINFO &info)
{
    size_t length = 0;
    uint8_t *tagBytes = ReadTrackFile(info, kDsfExtensions, ReadDsfTag, &length);
    PictureData *picture = tagBytes ? FromId3v2Tag(ParseID3v2TagWithin(tagBytes, length)) : nullptr;
    TagFree(tagBytes);
    return picture;
}

static PictureData *FromId3v2(DWORD channel, const BASS_CHANNELINFO *info)
{
    const char *tagBlock = Bass().ChannelGetTags(channel, kBassTagId3v2);
    if (tagBlock) return FromId3v2Tag(ParseID3v2Tag(reinterpret_cast<const uint8_t *>(tagBlock)));
    return info ? FromDsf(*info) : nullptr;
}

// The reader's copy of the cover is taken over.
static PictureData *FromMp4(const BASS_CHANNELINFO &info)
{
    if (!TrackFileHasOneOf(info, kMp4Extensions)) return nullptr;
    DWORD length = 0;
    BYTE *cover = ReadMp4Cover(info.filename, (info.flags & kBassUnicode) != 0, &length);
    PictureData *picture = cover ? TakeOverPictureData(kPictureMp4, &cover, length) : nullptr;
    if (cover) HeapFree(GetProcessHeap(), 0, cover);
    return picture;
}

// The decoded picture is taken over.
static PictureData *FromOgg(DWORD channel)
{
    const char *comments = Bass().ChannelGetTags(channel, kBassTagOgg);
    if (!comments) return nullptr;
    ByteRange block{reinterpret_cast<const uint8_t *>(comments), VorbisCommentsLength(comments)};
    VorbisPicture *found = FindVorbisPicture(block);
    PictureData *picture = found ? TakeOverPictureData(kPictureOgg, &found->bytes, found->length) : nullptr;
    FreeVorbisPicture(found);
    return picture;
}

// An ASF file's "WM/Picture" attributes, read from its header.
static PictureData *FromAsf(const BASS_CHANNELINFO &info)
{
    size_t length = 0;
    uint8_t *header = ReadTrackFile(info, kAsfExtensions, ReadAsfHeader, &length);
    ByteRange found = header ? FindAsfPicture(ByteRange{header, length}) : ByteRange{};
    PictureData *picture = found.data ? MakePictureData(kPictureAsf, found.data, DWORD(found.size)) : nullptr;
    TagFree(header);
    return picture;
}

PictureData *ExtractEmbeddedPicture(DWORD channel)
{
    if (!Bass().ChannelGetInfo || !Bass().ChannelGetTags) return nullptr;
    BASS_CHANNELINFO info = {};
    BOOL haveInfo = Bass().ChannelGetInfo(channel, &info);
    if (PictureData *picture = FromId3v2(channel, haveInfo ? &info : nullptr)) return picture;
    if (PictureData *picture = FromFlac(channel)) return picture;
    if (PictureData *picture = FromApe(channel)) return picture;
    if (PictureData *picture = haveInfo ? FromMp4(info) : nullptr) return picture;
    if (PictureData *picture = FromOgg(channel)) return picture;
    return haveInfo ? FromAsf(info) : nullptr;
}

void FreePictureData(PictureData *picture)
{
    if (!picture) return;
    HANDLE heap = GetProcessHeap();
    if (picture->data) HeapFree(heap, 0, picture->data);
    HeapFree(heap, 0, picture);
}

PictureKind GetPictureKind(const PictureData *picture)
{
    return picture ? picture->kind : kPictureNone;
}

const void *GetPictureBytes(const PictureData *picture)
{
    return picture ? picture->data : nullptr;
}

DWORD GetPictureLength(const PictureData *picture)
{
    return picture ? picture->length : 0;
}
