#include "host/bass/ogg_comments.h"

namespace {

const char kCapturePattern[] = "OggS";
const size_t kCapturePatternSize = 4;
const uint8_t kStreamVersion = 0;
const size_t kVersionField = 4;
const size_t kSerialField = 14;
const size_t kSegmentCountField = 26;
const size_t kPageHeaderSize = 27;
// A lacing value below this ends a packet.
const uint8_t kContinuedLacing = 255;

const size_t kU32Size = 4;
const uint8_t kVorbisFramingBit = 0x01;

// The packet magic of each codec's identification and comment headers; a Vorbis
// comment header ends in a framing bit, which the Vorbis decoder requires.
struct CodecHeaders {
    const char *identification;
    const char *comments;
    size_t magicSize;
    bool framingBit;
};

const CodecHeaders kCodecs[] = {
    {"\x01vorbis", "\x03vorbis", 7, true},
    {"OpusHead", "OpusTags", 8, false},
};

// Puts together the first two packets of the stream whose first page is at the file's
// start; pages of other streams in between are passed over.
bool ReadHeaderPackets(ByteRange file, std::string *identification, std::string *comments)
{
    if (!file.Equals(0, kCapturePattern, kCapturePatternSize)) return false;
    uint32_t serial = file.U32LE(kSerialField);
    std::string *packets[] = {identification, comments};
    const size_t kPackets = sizeof packets / sizeof packets[0];
    size_t packet = 0;
    for (size_t page = 0; file.Equals(page, kCapturePattern, kCapturePatternSize);) {
        if (file.U8(page + kVersionField) != kStreamVersion || !file.Has(page, kPageHeaderSize)) return false;
        size_t segments = file.U8(page + kSegmentCountField);
        size_t body = page + kPageHeaderSize + segments;
        if (!file.Has(page + kPageHeaderSize, segments)) return false;
        bool ours = file.U32LE(page + kSerialField) == serial;
        for (size_t segment = 0; segment < segments; ++segment) {
            uint8_t lacing = file.U8(page + kPageHeaderSize + segment);
            if (!file.Has(body, lacing)) return false;
            if (ours) {
                packets[packet]->append(reinterpret_cast<const char *>(file.data + body), lacing);
                if (lacing < kContinuedLacing && ++packet == kPackets) return true;
            }
            body += lacing;
        }
        page = body;
    }
    return false;
}

// Lays out the comments of a comment header that begins with its magic.
std::string ServeComments(ByteRange header, const CodecHeaders &codec)
{
    size_t at = codec.magicSize;
    if (!header.Has(at, kU32Size)) return {};
    size_t vendorLength = header.U32LE(at);
    at += kU32Size;
    if (!header.Has(at, vendorLength)) return {};
    at += vendorLength;
    if (!header.Has(at, kU32Size)) return {};
    uint64_t count = header.U32LE(at);
    at += kU32Size;
    std::string served;
    for (uint64_t i = 0; i < count; ++i) {
        if (!header.Has(at, kU32Size)) return {};
        size_t length = header.U32LE(at);
        at += kU32Size;
        if (!header.Has(at, length)) return {};
        ByteRange comment = header.Sub(at, length);
        if (length && comment.Find(0, 0) == length) {
            served.append(reinterpret_cast<const char *>(comment.data), length);
            served.push_back('\0');
        }
        at += length;
    }
    if (codec.framingBit && !(header.U8(at) & kVorbisFramingBit)) return {};
    served.push_back('\0');
    return served;
}

}  // namespace

std::string LocateOggComments(ByteRange file)
{
    std::string identification, comments;
    if (!ReadHeaderPackets(file, &identification, &comments)) return {};
    ByteRange first{reinterpret_cast<const uint8_t *>(identification.data()), identification.size()};
    ByteRange second{reinterpret_cast<const uint8_t *>(comments.data()), comments.size()};
    for (const CodecHeaders &codec : kCodecs)
        if (first.Equals(0, codec.identification, codec.magicSize) && second.Equals(0, codec.comments, codec.magicSize))
            return ServeComments(second, codec);
    return {};
}
