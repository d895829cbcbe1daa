// The archive's path and names as the archive library takes them: 8-bit text in
// the ANSI code page. Player's thread, with the archive library's calls.
#pragma once
#include <windows.h>

const int kAnsiPathCapacity = MAX_PATH;

// The text in the ANSI code page, every character spelled as it is (no look-alike
// stand-in); false when it cannot be, or does not fit capacity bytes.
bool SpellInAnsi(const wchar_t *text, char *ansi, int capacity);
// The path in the ANSI code page, or else its short (8.3) form there; false when
// neither fits kAnsiPathCapacity with every character spelled.
bool AnsiArchivePath(const wchar_t *path, char *ansi);
