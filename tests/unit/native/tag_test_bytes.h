// Byte building for the tag reader tests: crafted tags and atoms are written as
// concatenations of small parts.
#pragma once
#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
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

// A test name made from a case's readable name.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char *p = info.param.name; *p; ++p) name += isalnum(uint8_t(*p)) ? *p : '_';
    return name;
}
