// A whole file mapped read-only into memory.
#pragma once
#include <windows.h>
#include <stddef.h>
#include <stdint.h>

// Larger files would not fit in a 32-bit process's address space beside the host.
const LONGLONG kMaxMappedFileSize = 1LL << 30;

struct MappedFile {
    const uint8_t *bytes;  // null while nothing is mapped
    size_t size;
};

// Maps the open file whole; empty when it is empty, larger than kMaxMappedFileSize
// or cannot be mapped. The file handle may be closed once this returns.
MappedFile MapWholeFile(HANDLE file);
// Unmaps the view; accepts an empty mapping.
void UnmapWholeFile(MappedFile *mapped);
