// Byte building for crafted tags and atoms, shared by the native tests and
// benchmarks: a tag is written as a concatenation of small parts.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

typedef std::vector<uint8_t> Bytes;

inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes &part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes Be32(uint32_t n)
{
    return {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
}

// An ID3v2 size: 28 bits, seven to a byte.
inline Bytes Syncsafe32(uint32_t n)
{
    return {uint8_t((n >> 21) & 0x7F), uint8_t((n >> 14) & 0x7F), uint8_t((n >> 7) & 0x7F), uint8_t(n & 0x7F)};
}
