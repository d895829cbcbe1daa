#include "art/tags/asf_objects.h"

#include "art/tags/asf_guids.h"
#include "art/tags/asf_reader.h"
#include "art/tags/field_cursor.h"
#include "art/tags/picture_type.h"
#include "art/tags/u64_le.h"
#include "art/tags/wm_picture.h"

namespace {

typedef AsfGuid Guid;

// Every object begins with its GUID and its 64-bit size, this header included.
const size_t kObjectSizeField = sizeof(Guid);
const size_t kObjectHeaderSize = sizeof(Guid) + 8;
// A Header Extension Object's reserved GUID and reserved 16-bit field come before
// the 32-bit size of the objects inside it.
const size_t kExtensionReservedSize = sizeof(Guid) + 2;

const uint16_t kByteArrayType = 1;
const char16_t kPictureName[] = u"WM/Picture";
const size_t kPictureNameLength = sizeof kPictureName / sizeof kPictureName[0] - 1;

struct PictureSearch {
    ByteRange front;
    ByteRange first;
};

bool IsObject(ByteRange object, const Guid &guid)
{
    return object.Equals(0, reinterpret_cast<const char *>(guid), sizeof guid);
}

ByteRange Body(ByteRange object)
{
    return object.Sub(kObjectHeaderSize, object.size);
}

// Calls visit with each object of level, laid end to end from its start.
template <typename Visit>
void ForEachObject(ByteRange level, Visit visit)
{
    size_t at = 0;
    for (uint32_t count = 0; count < kMaxAsfObjects && level.Has(at, kObjectHeaderSize); ++count) {
        uint64_t size = U64LE(level, at + kObjectSizeField);
        if (size < kObjectHeaderSize || size > level.size - at) return;
        visit(level.Sub(at, size_t(size)));
        at += size_t(size);
    }
}

// "WM/Picture" in UTF-16LE, with or without the 16-bit zero that writers end it with.
bool IsPictureName(ByteRange name)
{
    size_t characters = name.size / 2;
    if (name.size % 2) return false;
    if (characters == kPictureNameLength + 1 && name.U16LE(2 * kPictureNameLength) == 0) --characters;
    if (characters != kPictureNameLength) return false;
    for (size_t i = 0; i < kPictureNameLength; ++i)
        if (name.U16LE(2 * i) != kPictureName[i]) return false;
    return true;
}

void ConsiderAttribute(ByteRange name, uint16_t type, ByteRange value, PictureSearch *search)
{
    WmPicture picture;
    if (type != kByteArrayType || !IsPictureName(name) || !SplitWmPicture(value, &picture)) return;
    if (!search->front.data && picture.pictureType == kFrontCoverPictureType) search->front = picture.bytes;
    if (!search->first.data) search->first = picture.bytes;
}

// Descriptors of a name length, the name, a value type, a value length and the value.
void ReadContentDescriptors(ByteRange body, PictureSearch *search)
{
    FieldCursor fields{body};
    for (uint32_t count = fields.U16LE(); count > 0 && fields.fits; --count) {
        ByteRange name = fields.Take(fields.U16LE());
        uint16_t type = fields.U16LE();
        ByteRange value = fields.Take(fields.U16LE());
        if (fields.fits) ConsiderAttribute(name, type, value, search);
    }
}

// Records of a language index, a stream number, a name length, a data type, a 32-bit
// data length, the name and the data.
void ReadLibraryRecords(ByteRange body, PictureSearch *search)
{
    FieldCursor fields{body};
    for (uint32_t count = fields.U16LE(); count > 0 && fields.fits; --count) {
        fields.Take(4);
        uint16_t nameLength = fields.U16LE();
        uint16_t type = fields.U16LE();
        uint32_t dataLength = fields.U32LE();
        ByteRange name = fields.Take(nameLength);
        ByteRange data = fields.Take(dataLength);
        if (fields.fits) ConsiderAttribute(name, type, data, search);
    }
}

void ReadHeaderExtension(ByteRange body, PictureSearch *search)
{
    FieldCursor fields{body};
    fields.Take(kExtensionReservedSize);
    ByteRange objects = fields.Take(fields.U32LE());
    ForEachObject(objects, [search](ByteRange object) {
        if (IsObject(object, kAsfMetadataLibraryGuid)) ReadLibraryRecords(Body(object), search);
    });
}

}  // namespace

ByteRange FindAsfPicture(ByteRange header)
{
    PictureSearch search = {};
    ForEachObject(header.Sub(kAsfHeadSize, header.size), [&search](ByteRange object) {
        if (IsObject(object, kAsfContentDescriptionGuid)) ReadContentDescriptors(Body(object), &search);
        if (IsObject(object, kAsfHeaderExtensionGuid)) ReadHeaderExtension(Body(object), &search);
    });
    return search.front.data ? search.front : search.first;
}
