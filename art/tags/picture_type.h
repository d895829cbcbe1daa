// The picture types that ID3v2 "APIC" frames, FLAC picture blocks and Vorbis
// comment pictures share: FLAC took over ID3v2's list.
#pragma once
#include <cstdint>

// The front cover, taken before the other pictures of its kind.
const uint32_t kFrontCoverPictureType = 3;
