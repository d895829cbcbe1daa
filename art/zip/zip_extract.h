// Taking one entry of a zip archive out into memory through unzip32.dll.
#pragma once
#include <windows.h>

#include "interface/unzip_interface.h"

const int kAnsiPathCapacity = MAX_PATH;

// The path in the ANSI code page, which the library takes, or else its short (8.3)
// form there; false when neither fits kAnsiPathCapacity with every character spelled.
bool AnsiArchivePath(const wchar_t *path, char *ansi);

// Receives the bytes the library wrote; the bytes last only for the call.
typedef bool (*ZipBytesSink)(const void *bytes, DWORD count);

// Extracts the entry info describes into a buffer of its recorded size and hands
// keep as many bytes as the library reports written (never more than the buffer).
// False, without calling keep, for an entry of size 0, one whose size is over
// kMaxPictureBytes or more than deflate can make of its compressed size (nothing
// is allocated for these), a buffer that cannot be had, or an extraction that fails.
bool ExtractZipEntry(const char *archive, const INDIVIDUALINFO &info, ZipBytesSink keep);
