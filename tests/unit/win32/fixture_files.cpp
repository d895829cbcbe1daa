/*
 * Helpers for tests that read fixture files or need a scratch folder, which lasts as long as its
 * TempFolder object.
 */
#include "tests/unit/win32/fixture_files.h"

#include <string.h>

std::wstring Widen(const char *text)
{
    // Widens byte by byte, so the text must be ASCII.
    return std::wstring(text, text + strlen(text));
}

std::vector<uint8_t> Expected(const std::string &name)
{
    return ReadFileBytes(FixtureFolder() + L"expected\\" + Widen(name.c_str()));
}

TempFolder::TempFolder()
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps parallel runs apart; two objects in one process share the folder.
    path = std::wstring(temp) + L"varnu_unit_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(path.c_str(), nullptr);
}

TempFolder::~TempFolder()
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((path + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            DeleteFileW((path + found.cFileName).c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // Succeeds only on an empty folder; subfolders are not cleared above.
    RemoveDirectoryW(path.c_str());
}
