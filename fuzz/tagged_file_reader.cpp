// The chain the plug-in sees through the stand-in library: the library locates the
// tags in the file's bytes and serves them, and the plug-in's readers take them on.
#include <strings.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "art/tags/ape_cover.h"
#include "art/tags/id3v2_reader.h"
#include "art/tags/vorbis_picture.h"
#include "fuzz/input_readers.h"
#include "fuzz/touch_bytes.h"
#include "host/bass/ogg_comments.h"
#include "host/bass/tag_locator.h"

namespace {

const char kApeCoverKey[] = "Cover Art (front)";

// The served block is copied to one of its own size, so that the reader, which
// trusts the tag's header, shows if it reads past what the library serves.
size_t ReadServedId3v2(ByteRange file)
{
    Id3v2Span span = LocateServedId3v2Tag(file);
    if (!span.length) return 0;
    std::unique_ptr<uint8_t[]> block(new uint8_t[span.length]);
    memcpy(block.get(), file.data + span.offset, span.length);
    ID3v2Tag *tag = ParseID3v2Tag(block.get());
    ApicPicture *picture = FindFrontCoverApic(tag);
    size_t handedBack = picture ? TouchBytes(picture->bytes, picture->length) : 0;
    FreeApicPicture(picture);
    FreeID3v2Tag(tag);
    return handedBack;
}

size_t ReadServedFlacPictures(ByteRange file)
{
    size_t handedBack = 0;
    for (const FlacPictureSpan &span : LocateFlacPictures(file)) {
        TouchBytes(file.data + span.mimeOffset, span.mimeLength);
        TouchBytes(file.data + span.descriptionOffset, span.descriptionLength);
        handedBack += TouchBytes(file.data + span.dataOffset, span.dataLength);
    }
    return handedBack;
}

// The first binary item keyed as the front cover, split as the plug-in splits it.
size_t ReadServedApeCover(ByteRange file)
{
    for (const ApeBinarySpan &span : LocateApeBinaryItems(file)) {
        const char *key = reinterpret_cast<const char *>(file.data + span.keyOffset);
        TouchBytes(file.data + span.keyOffset, strlen(key) + 1);
        if (strcasecmp(key, kApeCoverKey) != 0) continue;
        ByteRange picture = {};
        if (!SplitApeCoverItem(ByteRange{file.data + span.valueOffset, span.valueLength}, &picture)) return 0;
        return TouchBytes(picture.data, picture.size);
    }
    return 0;
}

// The comment block is measured as the plug-in measures the pointer it gets, inside
// a block of its own size.
size_t ReadServedOggPicture(ByteRange file)
{
    std::string served = LocateOggComments(file);
    if (served.empty()) return 0;
    std::unique_ptr<char[]> block(new char[served.size()]);
    memcpy(block.get(), served.data(), served.size());
    size_t length = VorbisCommentsLength(block.get());
    return ReadAsVorbisComments(ByteRange{reinterpret_cast<const uint8_t *>(block.get()), length});
}

}  // namespace

size_t ReadAsTaggedFile(ByteRange input)
{
    return ReadServedId3v2(input) + ReadServedFlacPictures(input) + ReadServedApeCover(input) +
           ReadServedOggPicture(input);
}
