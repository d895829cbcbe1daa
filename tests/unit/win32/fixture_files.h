// The media fixtures and scratch files of the Wine unit tests.
#pragma once
#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/fixtures.h"

std::wstring Widen(const char *text);
// expected/<name>: the picture bytes mutagen reads back from a fixture.
std::vector<uint8_t> Expected(const std::string &name);

// A folder of its own under %TEMP%, removed with the files in it.
struct TempFolder {
    std::wstring path;  // ends in a backslash
    TempFolder();
    ~TempFolder();
};
