#include "art/tiff_directory.h"

namespace {

const uint16_t kTiffMagic = 42;
const size_t kHeaderSize = 8, kFirstDirectoryOffset = 4;
const size_t kEntryCountSize = 2, kEntrySize = 12;
const size_t kEntryTypeOffset = 2, kEntryCountOffset = 4, kEntryValueOffset = 8;

// Offsets taken from the bytes are added up in 64 bits.
bool FitsIn(ByteRange bytes, uint64_t offset, uint64_t count)
{
    return offset <= bytes.size && count <= bytes.size - offset;
}

// The bytes in the order their first two name, little-endian unless "MM".
TiffBytes InHeaderOrder(ByteRange bytes)
{
    return TiffBytes{bytes, bytes.Equals(0, "MM", 2)};
}

}  // namespace

bool BeginsAsTiff(ByteRange bytes)
{
    TiffBytes tiff = InHeaderOrder(bytes);
    return (tiff.bigEndian || bytes.Equals(0, "II", 2)) && tiff.U16(2) == kTiffMagic;
}

bool OpenFirstTiffDirectory(ByteRange bytes, TiffDirectory *directory)
{
    if (!BeginsAsTiff(bytes) || !bytes.Has(0, kHeaderSize)) return false;
    TiffBytes tiff = InHeaderOrder(bytes);
    uint64_t at = tiff.U32(kFirstDirectoryOffset);
    if (!FitsIn(bytes, at, kEntryCountSize)) return false;
    *directory = TiffDirectory{tiff, at + kEntryCountSize, tiff.U16(size_t(at))};
    return true;
}

bool ReadTiffEntry(const TiffDirectory &directory, uint16_t index, TiffEntry *entry)
{
    const TiffBytes &tiff = directory.tiff;
    uint64_t offset = directory.entries + uint64_t(index) * kEntrySize;
    if (!FitsIn(tiff.bytes, offset, kEntrySize)) return false;
    size_t at = size_t(offset);
    entry->tag = tiff.U16(at);
    entry->type = tiff.U16(at + kEntryTypeOffset);
    entry->count = tiff.U32(at + kEntryCountOffset);
    entry->value = entry->type == kTiffShort  ? tiff.U16(at + kEntryValueOffset)
                   : entry->type == kTiffLong ? tiff.U32(at + kEntryValueOffset)
                                              : 0;
    return true;
}
