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

// A stop between two pieces then waits for one piece at most, not for the whole file.
const DWORD kReadPieceBytes = 1024 * 1024;

// Read straight into the stream's memory: a large picture is never copied.
static OwnedStream ReadPictureStream(HANDLE file, DWORD size, const KeepReading &goOn)
{
    return StreamFilledInPlace(size, [&](void *bytes, DWORD capacity) -> DWORD {
        LARGE_INTEGER start = {};
        if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) return 0;
        DWORD total = 0;
        while (total < capacity) {
            if (!goOn()) return 0;
            DWORD piece = capacity - total < kReadPieceBytes ? capacity - total : kReadPieceBytes, read = 0;
            if (!ReadFile(file, static_cast<BYTE *>(bytes) + total, piece, &read, nullptr)) return 0;
            // A file cut short since its size was taken ends here.
            if (read == 0) break;
            total += read;
        }
        return IsDrawablePicture(bytes, total) ? total : 0;
    });
}

OwnedStream ReadPictureFile(const wchar_t *name, const KeepReading &goOn)
{
    DWORD size = 0;
    OwnedHandle file(OpenPictureFile(name, &size));
    return file.get() ? ReadPictureStream(file.get(), size, goOn) : OwnedStream();
}
