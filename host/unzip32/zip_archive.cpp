/*
 * Finds the end record by scanning back from the archive's tail, walks the central directory it
 * points to, and extracts single entries on request. No state is kept between calls: a ZipEntry
 * carries what extraction needs except the bytes, so the same archive must be passed again. Sizes
 * and the CRC come from the central directory, not the local header, so an entry whose local
 * header leaves them zero still extracts.
 */
#include "host/unzip32/zip_archive.h"

#include <zlib.h>

#include <cstring>

static const uint32_t kEndSignature = 0x06054b50;
static const uint32_t kDirectorySignature = 0x02014b50;
static const uint32_t kLocalSignature = 0x04034b50;
static const size_t kEndRecordSize = 22;
static const size_t kDirectoryRecordSize = 46;
static const size_t kLocalHeaderSize = 30;
static const size_t kMaxCommentLength = 0xFFFF;
static const uint16_t kEncryptedFlag = 0x0001;
static const uint16_t kUtf8Flag = 0x0800;
// A 32-bit size of all ones says the real one is in a 64-bit extra field.
static const uint32_t kZip64Marker = 0xFFFFFFFF;

// The end record lies in the last 22 bytes, or before a comment of at most 64 KiB.
static bool FindEndRecord(ByteRange archive, size_t *offset)
{
    if (archive.size < kEndRecordSize) return false;
    size_t last = archive.size - kEndRecordSize;
    // Without the clamp the unsigned subtraction would wrap for a small archive; one of 100 bytes
    // is searched from offset 78 down to 0.
    size_t first = last > kMaxCommentLength ? last - kMaxCommentLength : 0;
    // The test precedes the decrement, so offset first itself is tried and a first of 0 still ends
    // the loop.
    for (size_t at = last + 1; at-- > first;) {
        if (archive.U32LE(at) != kEndSignature) continue;
        // Signature bytes can also occur inside a comment; such a hit is dropped when the comment
        // length read there runs past the archive.
        if (at + kEndRecordSize + archive.U16LE(at + 20) > archive.size) continue;
        *offset = at;
        return true;
    }
    return false;
}

// One central-directory record at *at, which moves past it; false when it does not fit.
static bool ReadDirectoryRecord(ByteRange directory, size_t *at, ZipEntry *entry)
{
    size_t p = *at;
    if (!directory.Has(p, kDirectoryRecordSize) || directory.U32LE(p) != kDirectorySignature) return false;
    size_t nameLength = directory.U16LE(p + 28);
    // Extra field and comment are only skipped: lengths of 5, 4 and 0 move *at on by 46 + 9 = 55
    // bytes.
    size_t variableLength = nameLength + directory.U16LE(p + 30) + directory.U16LE(p + 32);
    if (!directory.Has(p + kDirectoryRecordSize, variableLength)) return false;
    // The high byte of the little-endian "version made by" word at offset 4.
    entry->madeBy = directory.U8(p + 5);
    entry->flags = directory.U16LE(p + 8);
    entry->utf8 = (entry->flags & kUtf8Flag) != 0;
    entry->method = directory.U16LE(p + 10);
    entry->time = directory.U16LE(p + 12);
    entry->date = directory.U16LE(p + 14);
    entry->crc = directory.U32LE(p + 16);
    entry->compressedSize = directory.U32LE(p + 20);
    entry->originalSize = directory.U32LE(p + 24);
    entry->externalAttributes = directory.U32LE(p + 38);
    entry->localHeaderOffset = directory.U32LE(p + 42);
    entry->name.assign(reinterpret_cast<const char *>(directory.data + p + kDirectoryRecordSize), nameLength);
    *at = p + kDirectoryRecordSize + variableLength;
    return true;
}

bool ReadZipDirectory(ByteRange archive, std::vector<ZipEntry> *entries)
{
    entries->clear();
    size_t end = 0;
    if (!FindEndRecord(archive, &end)) return false;
    if (archive.U16LE(end + 4) != 0 || archive.U16LE(end + 6) != 0) return false;
    uint16_t count = archive.U16LE(end + 10);
    uint32_t directorySize = archive.U32LE(end + 12);
    uint32_t directoryOffset = archive.U32LE(end + 16);
    if (!archive.Has(directoryOffset, directorySize)) return false;
    // Records are read through this narrower range, so none can run on into the bytes after the
    // directory.
    ByteRange directory = archive.Sub(directoryOffset, directorySize);
    size_t at = 0;
    for (uint16_t i = 0; i < count; ++i) {
        ZipEntry entry;
        if (!ReadDirectoryRecord(directory, &at, &entry)) {
            // Drops the entries already read, so a failure never leaves a partial list.
            entries->clear();
            return false;
        }
        entries->push_back(std::move(entry));
    }
    return true;
}

// The entry's stored bytes, after its local header with that header's own name and extra lengths.
static bool EntryData(ByteRange archive, const ZipEntry &entry, ByteRange *data)
{
    size_t header = entry.localHeaderOffset;
    if (!archive.Has(header, kLocalHeaderSize) || archive.U32LE(header) != kLocalSignature) return false;
    size_t start = header + kLocalHeaderSize + archive.U16LE(header + 26) + archive.U16LE(header + 28);
    if (!archive.Has(start, entry.compressedSize)) return false;
    *data = archive.Sub(start, entry.compressedSize);
    return true;
}

// True when data is one complete raw deflate stream of exactly count bytes.
static bool Inflate(ByteRange data, uint8_t *out, size_t count)
{
    // zlib refuses a null output even when nothing is to be written.
    uint8_t spare = 0;
    z_stream stream = {};
    // Negative window bits select raw deflate, since zip data has no zlib header or trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    stream.next_in = const_cast<Bytef *>(data.data);
    stream.avail_in = uInt(data.size);
    stream.next_out = count ? out : &spare;
    stream.avail_out = uInt(count);
    int status = inflate(&stream, Z_FINISH);
    // A stream longer than count runs out of output before Z_STREAM_END, and a shorter one ends
    // with total_out below count; both fail.
    bool complete = status == Z_STREAM_END && stream.total_out == count;
    inflateEnd(&stream);
    return complete;
}

static uint32_t Crc(const uint8_t *bytes, size_t count)
{
    // For an empty entry with a null buffer zlib answers 0, which is also the CRC of no bytes.
    return uint32_t(crc32(crc32(0L, Z_NULL, 0), bytes, uInt(count)));
}

ZipExtractResult ExtractZipEntry(ByteRange archive, const ZipEntry &entry, uint8_t *buffer, size_t capacity,
                                 size_t *written)
{
    *written = 0;
    if (entry.flags & kEncryptedFlag) return kZipUnsupported;
    if (entry.method != kZipStored && entry.method != kZipDeflated) return kZipUnsupported;
    // Tested before the capacity, or the marker would count as a real size and be answered as a
    // buffer too small.
    if (entry.compressedSize == kZip64Marker || entry.originalSize == kZip64Marker) return kZipUnsupported;
    if (capacity < entry.originalSize || (!buffer && entry.originalSize)) return kZipBufferTooSmall;
    ByteRange data = {};
    if (!EntryData(archive, entry, &data)) return kZipDamaged;
    if (entry.method == kZipStored) {
        if (data.size != entry.originalSize) return kZipDamaged;
        // memcpy must not be given a null pointer even for zero bytes, and an empty entry may come
        // with a null buffer.
        if (data.size) memcpy(buffer, data.data, data.size);
    } else if (!Inflate(data, buffer, entry.originalSize)) {
        return kZipDamaged;
    }
    // The bytes are already in buffer when this check fails; the result and a *written of 0 tell
    // the caller to disregard them.
    if (Crc(buffer, entry.originalSize) != entry.crc) return kZipCrcMismatch;
    *written = entry.originalSize;
    return kZipExtracted;
}
