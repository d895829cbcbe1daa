#include "art/tags/mp4_reader.h"

#include <cstring>

#include "art/tags/mp4_atoms.h"
#include "art/tags/track_file.h"
#include "common/mapped_file.h"
#include "common/picture_limit.h"
#include "common/win32_scope.h"

// Most tracks are no MP4 files: they are refused from their first bytes, before any mapping.
static bool FileBeginsAsMp4(HANDLE file)
{
    uint8_t head[kMp4HeadSize];
    DWORD read = 0;
    return ReadFile(file, head, sizeof head, &read, nullptr) && BeginsAsMp4(ByteRange{head, read});
}

// The whole file mapped, or nothing mapped when it is no MP4 file; the mapping
// does not need the handle, which closes on return.
static MappedFile MapMp4File(const void *fileName, BOOL unicode)
{
    OwnedHandle file(OpenTrackFile(fileName, unicode));
    if (!file.get() || !FileBeginsAsMp4(file.get())) return MappedFile{};
    return MapWholeFile(file.get());
}

// A cover over the cap is not copied.
static BYTE *CopyCover(ByteRange cover, DWORD *length)
{
    if (!cover.data || cover.size > kMaxPictureBytes) return nullptr;
    BYTE *copy = static_cast<BYTE *>(HeapAlloc(GetProcessHeap(), 0, cover.size));
    if (!copy) return nullptr;
    memcpy(copy, cover.data, cover.size);
    *length = DWORD(cover.size);
    return copy;
}

BYTE *ReadMp4Cover(const void *fileName, BOOL unicode, DWORD *length)
{
    if (!fileName) return nullptr;
    MappedFile file = MapMp4File(fileName, unicode);
    ByteRange cover = {};
    BYTE *copy = nullptr;
    if (file.bytes && FindMp4Cover(ByteRange{file.bytes, file.size}, &cover)) copy = CopyCover(cover, length);
    UnmapWholeFile(&file);
    return copy;
}
