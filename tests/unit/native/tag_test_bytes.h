// Byte building for the tag reader tests: crafted tags and atoms are written as
// concatenations of small parts.
#pragma once
#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/tag_bytes.h"

// A test name made from a case's readable name.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char *p = info.param.name; *p; ++p) name += isalnum(uint8_t(*p)) ? *p : '_';
    return name;
}
