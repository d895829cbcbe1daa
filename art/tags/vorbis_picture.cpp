#include "art/tags/vorbis_picture.h"

#include <cstring>

#include "art/tags/base64.h"
#include "art/tags/picture_type.h"
#include "art/tags/tag_alloc.h"
#include "common/picture_limit.h"

namespace {

const char kPictureBlockKey[] = "METADATA_BLOCK_PICTURE";
const char kCoverArtKey[] = "COVERART";
const uint8_t kKeyEnd = '=';
const uint64_t kU32Size = 4;
// Width, height, colour depth and palette size.
const uint64_t kPictureDimensionsSize = 4 * kU32Size;

// A picture found in the scan, still in base64: its bytes lie at dataOffset in what
// text decodes to.
struct FoundPicture {
    ByteRange text;
    uint64_t dataOffset;
    uint32_t dataLength;
};

bool SameLetters(uint8_t a, uint8_t b)
{
    auto upper = [](uint8_t c) { return c >= 'a' && c <= 'z' ? uint8_t(c - 'a' + 'A') : c; };
    return upper(a) == upper(b);
}

bool KeyIs(ByteRange key, const char *name)
{
    if (key.size != strlen(name)) return false;
    for (size_t i = 0; i < key.size; ++i)
        if (!SameLetters(key.data[i], uint8_t(name[i]))) return false;
    return true;
}

bool HoldsPicture(uint64_t length)
{
    return length > 0 && length <= kMaxPictureBytes;
}

bool ReadU32(Base64Cursor *cursor, uint32_t *value)
{
    uint8_t bytes[kU32Size];
    if (!ReadBase64(cursor, bytes, sizeof bytes)) return false;
    *value = ByteRange{bytes, sizeof bytes}.U32BE(0);
    return true;
}

// Reads a length at *at and checks that the length and that many bytes fit in the
// decoded bytes; *at moves past the length.
bool ReadLength(Base64Cursor *cursor, uint64_t *at, uint64_t decodedLength, uint32_t *length)
{
    if (*at + kU32Size > decodedLength || !ReadU32(cursor, length)) return false;
    *at += kU32Size;
    return *at + *length <= decodedLength;
}

// Where the picture of a METADATA_BLOCK_PICTURE value lies, and its picture type.
bool LocateBlockPicture(ByteRange text, FoundPicture *found, uint32_t *pictureType)
{
    size_t decodedLength = 0;
    if (!MeasureBase64(text, &decodedLength)) return false;
    Base64Cursor cursor = StartBase64(text);
    if (!ReadU32(&cursor, pictureType)) return false;
    uint64_t at = kU32Size;
    uint32_t mimeLength = 0, descriptionLength = 0, dataLength = 0;
    if (!ReadLength(&cursor, &at, decodedLength, &mimeLength) || !SkipBase64(&cursor, mimeLength)) return false;
    at += mimeLength;
    if (!ReadLength(&cursor, &at, decodedLength, &descriptionLength)) return false;
    at += descriptionLength + kPictureDimensionsSize;
    if (at > decodedLength || !SkipBase64(&cursor, descriptionLength + kPictureDimensionsSize)) return false;
    if (!ReadLength(&cursor, &at, decodedLength, &dataLength) || !HoldsPicture(dataLength)) return false;
    *found = FoundPicture{text, at, dataLength};
    return true;
}

bool LocateCoverArt(ByteRange text, FoundPicture *found)
{
    size_t decodedLength = 0;
    if (!MeasureBase64(text, &decodedLength) || !HoldsPicture(decodedLength)) return false;
    *found = FoundPicture{text, 0, uint32_t(decodedLength)};
    return true;
}

// A new record of the picture's bytes decoded from the base64 text; null when no
// memory is left or the text does not hold them.
VorbisPicture *DecodeBase64Picture(const FoundPicture &found)
{
    VorbisPicture *picture = static_cast<VorbisPicture *>(TagAlloc(sizeof(VorbisPicture)));
    if (!picture) return nullptr;
    picture->bytes = static_cast<uint8_t *>(TagAlloc(found.dataLength));
    picture->length = found.dataLength;
    Base64Cursor cursor = StartBase64(found.text);
    if (!picture->bytes || !SkipBase64(&cursor, found.dataOffset) ||
        !ReadBase64(&cursor, picture->bytes, found.dataLength)) {
        FreeVorbisPicture(picture);
        return nullptr;
    }
    return picture;
}

}  // namespace

size_t VorbisCommentsLength(const char *comments)
{
    size_t at = 0;
    while (comments[at]) at += strlen(comments + at) + 1;
    return at + 1;
}

VorbisPicture *FindVorbisPicture(ByteRange comments)
{
    FoundPicture firstPicture = {}, coverArt = {};
    for (size_t at = 0; at < comments.size;) {
        size_t end = comments.Find(at, 0);
        if (end == at || end == comments.size) break;
        ByteRange comment = comments.Sub(at, end - at);
        at = end + 1;
        size_t keyEnd = comment.Find(0, kKeyEnd);
        if (keyEnd == comment.size) continue;
        ByteRange key = comment.Sub(0, keyEnd);
        ByteRange value = comment.Sub(keyEnd + 1, comment.size);
        FoundPicture found = {};
        uint32_t pictureType = 0;
        if (KeyIs(key, kPictureBlockKey) && LocateBlockPicture(value, &found, &pictureType)) {
            if (pictureType == kFrontCoverPictureType) return DecodeBase64Picture(found);
            if (!firstPicture.text.data) firstPicture = found;
        } else if (!coverArt.text.data && KeyIs(key, kCoverArtKey)) {
            LocateCoverArt(value, &coverArt);
        }
    }
    if (firstPicture.text.data) return DecodeBase64Picture(firstPicture);
    return coverArt.text.data ? DecodeBase64Picture(coverArt) : nullptr;
}

void FreeVorbisPicture(VorbisPicture *picture)
{
    if (!picture) return;
    TagFree(picture->bytes);
    TagFree(picture);
}
