// Where the picture in ArtStream came from: the source in the low byte, and for
// an embedded picture its kind (1 ID3v2, 2 FLAC, 3 MP4, 4 APE, 5 Ogg) in the second byte.
#pragma once
#include <stdint.h>

enum ArtSourceCode : uint32_t {
    kArtSourceNone = 0,
    kArtSourceFolder = 1,
    kArtSourceZip = 2,
    kArtSourceEmbedded = 3,
};

const uint32_t kArtSourceMask = 0xFF;
const int kArtSourceKindShift = 8;

inline uint32_t EmbeddedArtSource(uint32_t kind)
{
    return kArtSourceEmbedded + (kind << kArtSourceKindShift);
}
