/*
 * Forwards archive calls through a table of function pointers looked up by name in unzip32.dll.
 * BindUnzip32 fills the table. As a global it starts out null, so each wrapper tests its own entry
 * and answers a failure value when that is empty.
 */
#include "art/zip/unzip_api.h"

#include "common/module_entries.h"

UnzipApiTable UnzipApi;

bool BindUnzip32()
{
    // This call adds no reference to the library, so the bound entries hold only while it stays
    // loaded.
    HMODULE library = GetModuleHandleW(L"unzip32.dll");
    if (!library) return false;
    BindModuleTable(library, kUnzipEntryNames, &UnzipApi);
    return true;
}

HARC UnzipOpenArchive(HWND owner, LPCSTR archivePath, DWORD mode)
{
    return UnzipApi.OpenArchive ? UnzipApi.OpenArchive(owner, archivePath, mode) : nullptr;
}

int UnzipCloseArchive(HARC archive)
{
    return UnzipApi.CloseArchive ? UnzipApi.CloseArchive(archive) : 0;
}

int UnzipFindFirst(HARC archive, LPCSTR wildName, INDIVIDUALINFO *info)
{
    return UnzipApi.FindFirst ? UnzipApi.FindFirst(archive, wildName, info) : kUnzipNoMatch;
}

int UnzipFindNext(HARC archive, INDIVIDUALINFO *info)
{
    return UnzipApi.FindNext ? UnzipApi.FindNext(archive, info) : kUnzipNoMatch;
}

int UnzipExtractMem(HWND owner, LPCSTR commandLine, LPBYTE buffer, DWORD bufferSize, time_t *time, LPWORD attributes,
                    LPDWORD bytesWritten)
{
    if (!UnzipApi.ExtractMem) return kUnzipExtractMissing;
    return UnzipApi.ExtractMem(owner, commandLine, buffer, bufferSize, time, attributes, bytesWritten);
}
