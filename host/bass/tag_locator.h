// Where a file's tags lie, as the stand-in bass.dll serves them: offsets into the
// file's bytes, found without trusting any size field. No windows.h, so that the
// locator builds natively too.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/byte_reader.h"

// One FLAC PICTURE metadata block; offsets are from the file's start.
struct FlacPictureSpan {
    uint32_t pictureType;
    size_t mimeOffset;
    size_t mimeLength;
    size_t descriptionOffset;
    size_t descriptionLength;
    uint32_t width;
    uint32_t height;
    uint32_t depth;
    uint32_t colors;
    size_t dataOffset;
    size_t dataLength;
};

// One binary APEv2 item; its key is ended by a NUL inside the file.
struct ApeBinarySpan {
    size_t keyOffset;
    size_t valueOffset;
    size_t valueLength;
};

// Length of the ID3v2 tag at the file's start, header (and footer) included; 0 when none.
size_t LocateId3v2Tag(ByteRange file);

// Where the ID3v2 tag that the library serves lies in a file.
struct Id3v2Span {
    size_t offset;
    size_t length;  // 0 when the file has none
};

// The tag at the file's start, else the one in a WAV file's "id3 " or "ID3 " chunk
// or in an AIFF file's "ID3 " chunk.
Id3v2Span LocateServedId3v2Tag(ByteRange file);
// The PICTURE blocks of a FLAC file in file order; none when the metadata is damaged.
std::vector<FlacPictureSpan> LocateFlacPictures(ByteRange file);
// The binary items of the file's APEv2 tag in tag order; none when the tag is damaged.
std::vector<ApeBinarySpan> LocateApeBinaryItems(ByteRange file);
