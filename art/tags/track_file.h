// A track's own file, for the pictures that the audio library does not hand over:
// opened by the name its channel gives, shared and read-only, and read in parts.
#pragma once
#include <windows.h>
#include <stddef.h>
#include <stdint.h>

#include "art/tags/file_reader.h"

// The file of fileName (UTF-16 when unicode is TRUE, else 8-bit in the system code
// page), or INVALID_HANDLE_VALUE.
HANDLE OpenTrackFile(const void *fileName, BOOL unicode);
// What readPart takes from the named file through a FileReader (a block from
// TagAlloc, and its length in *length); null when the file cannot be opened or its
// size had, or readPart gives nothing. The file is closed on return.
uint8_t *ReadTrackFilePart(const void *fileName, BOOL unicode, uint8_t *(*readPart)(const FileReader &, size_t *),
                           size_t *length);
