#include "art/tags/embedded_picture.h"

#include <cstring>

#include "art/tags/ape_cover.h"
#include "art/tags/id3v2_reader.h"
#include "art/tags/mp4_reader.h"
#include "art/tags/vorbis_picture.h"
#include "common/picture_limit.h"
#include "link/bass_api.h"

struct PictureData {
    DWORD ownedStream;  // a BASS stream released with the record, or 0
    PictureKind kind;
    void *data;
    DWORD length;
};

static const char kApeCoverKey[] = "Cover Art (front)";

// A record holding a copy of the bytes; its data stays null when the copy cannot be
// allocated. Null when the record itself cannot be, or the picture is over the cap,
// so that the next step looks further.
static PictureData *MakePictureData(PictureKind kind, const void *bytes, DWORD length)
{
    if (length > kMaxPictureBytes) return nullptr;
    HANDLE heap = GetProcessHeap();
    PictureData *picture = static_cast<PictureData *>(HeapAlloc(heap, 0, sizeof(PictureData)));
    if (!picture) return nullptr;
    picture->ownedStream = 0;
    picture->kind = kind;
    picture->length = length;
    picture->data = HeapAlloc(heap, 0, length);
    if (picture->data) memcpy(picture->data, bytes, length);
    return picture;
}

static PictureData *FromId3v2(DWORD channel)
{
    const char *tagBlock = BassApi.ChannelGetTags(channel, kBassTagId3v2);
    if (!tagBlock) return nullptr;
    ID3v2Tag *tag = ParseID3v2Tag(reinterpret_cast<const uint8_t *>(tagBlock));
    ApicPicture *apic = DecodeApicFrame(FindID3v2Frame(tag, "APIC", 0));
    PictureData *picture = apic ? MakePictureData(kPictureApic, apic->bytes, apic->length) : nullptr;
    FreeApicPicture(apic);
    FreeID3v2Tag(tag);
    return picture;
}

static PictureData *FromFlac(DWORD channel)
{
    const TAG_FLAC_PICTURE *block =
        reinterpret_cast<const TAG_FLAC_PICTURE *>(BassApi.ChannelGetTags(channel, kBassTagFlacPicture));
    if (!block) return nullptr;
    return MakePictureData(kPictureFlac, block->data, block->length);
}

static PictureData *FromApe(DWORD channel)
{
    for (DWORD index = 0;; ++index) {
        const TAG_APE_BINARY *item =
            reinterpret_cast<const TAG_APE_BINARY *>(BassApi.ChannelGetTags(channel, kBassTagApeBinary + index));
        if (!item) return nullptr;
        if (!item->key || lstrcmpiA(item->key, kApeCoverKey) != 0) continue;
        ByteRange value{static_cast<const uint8_t *>(item->data), item->data ? item->length : 0};
        ByteRange bytes = {};
        if (!SplitApeCoverItem(value, &bytes)) return nullptr;
        return MakePictureData(kPictureApe, bytes.data, DWORD(bytes.size));
    }
}

static PictureData *FromMp4(const BASS_CHANNELINFO &info)
{
    Mp4Reader *reader = OpenMp4Reader(info.filename, (info.flags & kBassUnicode) != 0);
    const BYTE *bytes = nullptr;
    DWORD length = 0;
    PictureData *picture = GetMp4Cover(reader, &bytes, &length) ? MakePictureData(kPictureMp4, bytes, length) : nullptr;
    CloseMp4Reader(reader);
    return picture;
}

static PictureData *FromOgg(DWORD channel)
{
    const char *comments = BassApi.ChannelGetTags(channel, kBassTagOgg);
    if (!comments) return nullptr;
    ByteRange block{reinterpret_cast<const uint8_t *>(comments), VorbisCommentsLength(comments)};
    VorbisPicture *found = FindVorbisPicture(block);
    PictureData *picture = found ? MakePictureData(kPictureOgg, found->bytes, found->length) : nullptr;
    FreeVorbisPicture(found);
    return picture;
}

PictureData *ExtractEmbeddedPicture(DWORD channel)
{
    if (!BassApi.ChannelGetInfo || !BassApi.ChannelGetTags) return nullptr;
    BASS_CHANNELINFO info = {};
    BOOL haveInfo = BassApi.ChannelGetInfo(channel, &info);
    if (PictureData *picture = FromId3v2(channel)) return picture;
    if (PictureData *picture = FromFlac(channel)) return picture;
    if (PictureData *picture = FromApe(channel)) return picture;
    if (PictureData *picture = haveInfo ? FromMp4(info) : nullptr) return picture;
    return FromOgg(channel);
}

void FreePictureData(PictureData *picture)
{
    if (!picture) return;
    if (picture->ownedStream && BassApi.StreamFree) BassApi.StreamFree(picture->ownedStream);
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
