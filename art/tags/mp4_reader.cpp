#include "art/tags/mp4_reader.h"

#include <cstring>

#include "art/tags/mp4_atoms.h"
#include "common/mapped_file.h"
#include "common/picture_limit.h"

struct Mp4Reader {
    MappedFile file;
    BYTE *cover;  // own copy, null while none was found
    DWORD coverLength;
};

static HANDLE OpenForReading(const void *fileName, BOOL unicode)
{
    if (unicode)
        return CreateFileW(static_cast<const wchar_t *>(fileName), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return CreateFileA(static_cast<const char *>(fileName), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Most tracks are no MP4 files: they are refused from their first bytes, before any mapping.
static bool FileBeginsAsMp4(HANDLE file)
{
    uint8_t head[kMp4HeadSize];
    DWORD read = 0;
    return ReadFile(file, head, sizeof head, &read, nullptr) && BeginsAsMp4(ByteRange{head, read});
}

// A cover over the cap is not copied: the reader is then one without a cover.
static void KeepCover(Mp4Reader *reader, ByteRange cover)
{
    if (cover.size > kMaxPictureBytes) return;
    reader->cover = static_cast<BYTE *>(HeapAlloc(GetProcessHeap(), 0, cover.size));
    if (!reader->cover) return;
    memcpy(reader->cover, cover.data, cover.size);
    reader->coverLength = DWORD(cover.size);
}

Mp4Reader *OpenMp4Reader(const void *fileName, BOOL unicode)
{
    if (!fileName) return nullptr;
    HANDLE file = OpenForReading(fileName, unicode);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    if (!FileBeginsAsMp4(file)) {
        CloseHandle(file);
        return nullptr;
    }
    Mp4Reader *reader = static_cast<Mp4Reader *>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(Mp4Reader)));
    if (!reader) {
        CloseHandle(file);
        return nullptr;
    }
    reader->file = MapWholeFile(file);
    CloseHandle(file);
    ByteRange cover = {};
    if (!reader->file.bytes || !FindMp4Cover(ByteRange{reader->file.bytes, reader->file.size}, &cover)) {
        CloseMp4Reader(reader);
        return nullptr;
    }
    if (cover.data) KeepCover(reader, cover);
    return reader;
}

BOOL GetMp4Cover(const Mp4Reader *reader, const BYTE **bytes, DWORD *length)
{
    if (!reader || !reader->cover) return FALSE;
    *bytes = reader->cover;
    *length = reader->coverLength;
    return TRUE;
}

void CloseMp4Reader(Mp4Reader *reader)
{
    if (!reader) return;
    UnmapWholeFile(&reader->file);
    if (reader->cover) HeapFree(GetProcessHeap(), 0, reader->cover);
    HeapFree(GetProcessHeap(), 0, reader);
}
