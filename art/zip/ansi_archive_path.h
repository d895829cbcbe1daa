// The archive's path as the archive library takes it: 8-bit text in the ANSI code
// page. Player's thread, with the archive library's calls.
#pragma once
#include <windows.h>

const int kAnsiPathCapacity = MAX_PATH;

// The path in the ANSI code page, or else its short (8.3) form there; false when
// neither fits kAnsiPathCapacity with every character spelled.
bool AnsiArchivePath(const wchar_t *path, char *ansi);
