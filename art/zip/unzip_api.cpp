#include "art/zip/unzip_api.h"

UnzipApiTable UnzipApi;

// Table order is lookup order; each name fills the entry at the same position.
static const char *const kUnzipEntryNames[] = {
    "UnZipOpenArchive", "UnZipCloseArchive", "UnZipFindFirst", "UnZipFindNext", "UnZipExtractMem",
};
static_assert(sizeof(UnzipApiTable) == sizeof(kUnzipEntryNames), "one name per unzip32 entry");

bool BindUnzip32()
{
    HMODULE library = GetModuleHandleW(L"unzip32.dll");
    if (!library) return false;
    FARPROC *entries = reinterpret_cast<FARPROC *>(&UnzipApi);
    for (size_t i = 0; i < sizeof(kUnzipEntryNames) / sizeof(kUnzipEntryNames[0]); ++i)
        entries[i] = GetProcAddress(library, kUnzipEntryNames[i]);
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

int UnzipExtractMem(HWND owner, LPCSTR commandLine, LPBYTE buffer, DWORD bufferSize, time_t *time,
                    LPWORD attributes, LPDWORD bytesWritten)
{
    if (!UnzipApi.ExtractMem) return kUnzipExtractMissing;
    return UnzipApi.ExtractMem(owner, commandLine, buffer, bufferSize, time, attributes, bytesWritten);
}
