// The archives the stand-in has open: the file mapped read-only, its
// directory, each entry's name in the ANSI code page, and the state of the
// search that Find runs over it. Owner: archive_file.cpp; an archive lives
// from its open to its close, and the handle the caller holds is its address.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "host/unzip32/zip_archive.h"

struct OpenArchive {
    ByteRange bytes = {nullptr, 0};
    std::vector<ZipEntry> entries;
    std::vector<std::string> names;  // entries[i]'s name as the caller sees it
    std::string pattern;             // of the search under way
    size_t nextEntry = 0;            // where the search goes on
    ~OpenArchive();
};

// Null when the file cannot be opened or mapped, or is no zip archive.
OpenArchive *OpenArchiveFile(const char *ansiPath);
// Null for a handle that is not an open archive.
OpenArchive *FindOpenArchive(HANDLE handle);
// False for a handle that is not an open archive.
bool CloseArchiveFile(HANDLE handle);
