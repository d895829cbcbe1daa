#include "common/mapped_file.h"

#include "common/win32_scope.h"

MappedFile MapWholeFile(HANDLE file)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size) || size.QuadPart <= 0 || size.QuadPart > kMaxMappedFileSize)
        return MappedFile{nullptr, 0};
    OwnedHandle mapping(CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr));
    if (!mapping.get()) return MappedFile{nullptr, 0};
    // The view keeps the mapping alive once its handle is closed.
    const void *view = MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0);
    if (!view) return MappedFile{nullptr, 0};
    return MappedFile{static_cast<const uint8_t *>(view), size_t(size.QuadPart)};
}

void UnmapWholeFile(MappedFile *mapped)
{
    if (mapped->bytes) UnmapViewOfFile(mapped->bytes);
    *mapped = MappedFile{nullptr, 0};
}
