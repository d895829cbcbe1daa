// Whole files as bytes, for fixtures, archives and pictures the tests make.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

// A picture file padded to this size is large by any measure of the band's
// (twice the 96 KB it once read of a file on the player's thread).
const size_t kLargePictureFileBytes = 192 * 1024;

// Empty when the file cannot be opened; only the bytes actually read.
std::vector<uint8_t> ReadFileBytes(const std::wstring &path);
// Creates or replaces the file; false unless every byte was written.
bool WriteFileBytes(const std::wstring &path, const void *bytes, size_t count);
inline bool WriteFileBytes(const std::wstring &path, const std::string &bytes)
{
    return WriteFileBytes(path, bytes.data(), bytes.size());
}
inline bool WriteFileBytes(const std::wstring &path, const std::vector<uint8_t> &bytes)
{
    return WriteFileBytes(path, bytes.data(), bytes.size());
}
// Appends bytes to the file until it holds at least size, each made by next (0 when
// null); after a picture's end a decoder reads none of them. False when it cannot.
bool PadFileTo(const std::wstring &path, size_t size, uint8_t (*next)() = nullptr);
// A file of size bytes of zeros, made without writing them; false when it cannot be.
bool WriteEmptyFileOfSize(const std::wstring &path, long long size);
