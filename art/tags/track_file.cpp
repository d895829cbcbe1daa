#include "art/tags/track_file.h"

#include "common/win32_scope.h"

// A synchronous handle moves its file pointer and reads from there.
static bool ReadFileAt(void *context, uint64_t offset, uint8_t *buffer, size_t count)
{
    LARGE_INTEGER at;
    at.QuadPart = LONGLONG(offset);
    DWORD read = 0;
    return SetFilePointerEx(context, at, nullptr, FILE_BEGIN) &&
           ReadFile(context, buffer, DWORD(count), &read, nullptr) && read == count;
}

HANDLE OpenTrackFile(const void *fileName, BOOL unicode)
{
    if (unicode)
        return CreateFileW(static_cast<const wchar_t *>(fileName), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return CreateFileA(static_cast<const char *>(fileName), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

uint8_t *ReadTrackFilePart(const void *fileName, BOOL unicode, uint8_t *(*readPart)(const FileReader &, size_t *),
                           size_t *length)
{
    OwnedHandle file(OpenTrackFile(fileName, unicode));
    LARGE_INTEGER size;
    if (!file.get() || !GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return nullptr;
    return readPart(FileReader{uint64_t(size.QuadPart), ReadFileAt, file.get()}, length);
}
