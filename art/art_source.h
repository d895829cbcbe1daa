// Where the picture shown came from: the source in the low byte, and for an
// embedded picture its kind (1 ID3v2, 2 FLAC, 3 MP4, 4 APE, 5 Ogg, 6 ASF) in the second
// byte; and the debug label that says so. Portable.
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

struct SourceLabel {
    const wchar_t *text;
    uint32_t argb;
};

// The debug label for an ArtSource value: low byte the source, second byte the embedded kind.
SourceLabel SourceLabelFor(uint32_t artSource);
