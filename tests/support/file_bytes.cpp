#include "tests/support/file_bytes.h"

#include <windows.h>

std::vector<uint8_t> ReadFileBytes(const std::wstring &path)
{
    std::vector<uint8_t> bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    if (!bytes.empty() && !ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr)) read = 0;
    // Cuts the buffer to what arrived: 10 bytes expected and 7 read leave 7, a failed read leaves
    // none.
    bytes.resize(read);
    CloseHandle(file);
    return bytes;
}

bool WriteFileBytes(const std::wstring &path, const void *bytes, size_t count)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // WriteFile can succeed with fewer bytes than asked, hence the second test.
    bool whole = WriteFile(file, bytes, DWORD(count), &written, nullptr) && written == count;
    CloseHandle(file);
    return whole;
}

bool PadFileTo(const std::wstring &path, size_t size, uint8_t (*next)())
{
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    if (bytes.empty()) return false;
    while (bytes.size() < size) bytes.push_back(next ? next() : 0);
    return WriteFileBytes(path, bytes);
}

bool WriteEmptyFileOfSize(const std::wstring &path, long long size)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER end;
    end.QuadPart = size;
    bool sized = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    return sized;
}
