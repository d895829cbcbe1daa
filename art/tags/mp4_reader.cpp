#include "art/tags/mp4_reader.h"

#include <cstring>

#include "art/tags/mp4_atoms.h"

struct Mp4Reader {
    HANDLE file;
    HANDLE mapping;
    const BYTE *view;
    DWORD size;
    BYTE *cover;  // own copy, null while none was found
    DWORD coverLength;
};

static HANDLE OpenForReading(const void *fileName, BOOL unicode) {
    if (unicode)
        return CreateFileW(static_cast<const wchar_t *>(fileName), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return CreateFileA(static_cast<const char *>(fileName), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Maps the reader's file; false when it cannot be mapped (an empty file among others).
static bool MapFile(Mp4Reader *reader) {
    reader->mapping = CreateFileMappingW(reader->file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (!reader->mapping) return false;
    reader->view = static_cast<const BYTE *>(MapViewOfFile(reader->mapping, FILE_MAP_READ, 0, 0, 0));
    if (!reader->view) return false;
    reader->size = GetFileSize(reader->file, nullptr);
    return true;
}

static void KeepCover(Mp4Reader *reader, ByteRange cover) {
    reader->cover = static_cast<BYTE *>(HeapAlloc(GetProcessHeap(), 0, cover.size));
    if (!reader->cover) return;
    memcpy(reader->cover, cover.data, cover.size);
    reader->coverLength = DWORD(cover.size);
}

Mp4Reader *OpenMp4Reader(const void *fileName, BOOL unicode) {
    if (!fileName) return nullptr;
    HANDLE file = OpenForReading(fileName, unicode);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    Mp4Reader *reader = static_cast<Mp4Reader *>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(Mp4Reader)));
    if (!reader) {
        CloseHandle(file);
        return nullptr;
    }
    reader->file = file;
    ByteRange cover = {};
    if (!MapFile(reader) || !FindMp4Cover(ByteRange{reader->view, reader->size}, &cover)) {
        CloseMp4Reader(reader);
        return nullptr;
    }
    if (cover.data) KeepCover(reader, cover);
    return reader;
}

BOOL GetMp4Cover(const Mp4Reader *reader, const BYTE **bytes, DWORD *length) {
    if (!reader || !reader->cover) return FALSE;
    *bytes = reader->cover;
    *length = reader->coverLength;
    return TRUE;
}

void CloseMp4Reader(Mp4Reader *reader) {
    if (!reader) return;
    if (reader->view) UnmapViewOfFile(reader->view);
    if (reader->mapping) CloseHandle(reader->mapping);
    CloseHandle(reader->file);
    if (reader->cover) HeapFree(GetProcessHeap(), 0, reader->cover);
    HeapFree(GetProcessHeap(), 0, reader);
}
