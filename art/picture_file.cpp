#include "art/picture_file.h"

#include "art/picture_header.h"
#include "common/picture_limit.h"
#include "common/win32_scope.h"

const DWORD kShareWithEveryone = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The file open for reading, its size in size; null when it cannot be opened or is larger than kMaxPictureBytes.
static HANDLE OpenPictureFile(const wchar_t *name, DWORD *size)
{
    HANDLE file =
        CreateFileW(name, GENERIC_READ, kShareWithEveryone, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER length;
    if (!GetFileSizeEx(file, &length) || length.QuadPart > kMaxPictureBytes) {
        CloseHandle(file);
        return nullptr;
    }
    *size = static_cast<DWORD>(length.QuadPart);
    return file;
}

static bool ReadFromStart(HANDLE file, void *bytes, DWORD capacity, DWORD *read)
{
    LARGE_INTEGER start = {};
    return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && ReadFile(file, bytes, capacity, read, nullptr);
}

static OwnedStream ReadPictureStream(HANDLE file, DWORD size)
{
    // Read straight into the stream's memory: a large picture is never copied.
    return StreamFilledInPlace(size, [&](void *bytes, DWORD capacity) -> DWORD {
        DWORD read = 0;
        if (!ReadFromStart(file, bytes, capacity, &read) || !IsDrawablePicture(bytes, read)) return 0;
        return read;
    });
}

OwnedStream ReadPictureFile(const wchar_t *name)
{
    DWORD size = 0;
    OwnedHandle file(OpenPictureFile(name, &size));
    return file.get() ? ReadPictureStream(file.get(), size) : OwnedStream();
}
