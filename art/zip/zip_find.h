// The entries in a zip archive's root whose names can travel inside the double
// quotes of the extraction's command line. Portable; on
// the archive library's one thread.
#pragma once
#include <cstddef>
#include <functional>

#include "art/zip/unzip_seam.h"

// True for the bytes that begin a double-byte character in the given ANSI code page.
bool IsAnsiLeadByte(unsigned codePage, uint8_t byte);

// How many bytes the character at at takes in the given ANSI code page: 2 for a
// lead byte of a double-byte code page followed by a second byte, 1 otherwise.
size_t AnsiCharacterLength(const char *at, unsigned codePage);

// True when the name, in the given ANSI code page, names an entry of the root that
// the command line can carry: no folder separator ("/", or "\" as a character of
// its own, never the second byte of a double-byte character), no drive or stream
// colon, no double quote, no "*" or "?" (the library's wildcards, which no Windows
// file name holds), and no "-" first (the library's options).
bool IsRootEntryName(const char *name, unsigned codePage);

// Calls visit with each root entry of the archive, in the order the library
// lists them, until visit answers false: one open and one walk of the archive,
// closed within the call. False when the archive does not open.
bool WalkZipRoot(const UnzipSeam &unzip, const char *archivePath, unsigned codePage,
                 const std::function<bool(const UnzipRecord &record)> &visit);
