#include "art/zip/unzip_api.h"

#include "common/module_entries.h"

static UnzipApiTable UnzipApi;

void UseUnzipTable(const UnzipApiTable &table)
{
    UnzipApi = table;
}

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

static_assert(sizeof(INDIVIDUALINFO) == kUnzipRecordSize && alignof(INDIVIDUALINFO) <= alignof(UnzipRecord),
              "the library fills an UnzipRecord as its own record");
static_assert(offsetof(INDIVIDUALINFO, fileName) == kUnzipRecordNameOffset &&
                  sizeof(INDIVIDUALINFO::fileName) == kUnzipRecordNameCapacity,
              "the name lies where the record's readers look for it");

static_assert(kUnzipFindEnd == kUnzipNoMatch, "one answer for the end of a search");

static INDIVIDUALINFO *AsInfo(UnzipRecord *record)
{
    return reinterpret_cast<INDIVIDUALINFO *>(record->bytes);
}

static void *OpenArchiveCall(const char *archivePath)
{
    return UnzipOpenArchive(nullptr, archivePath, kUnzipOpenMode);
}

static int CloseArchiveCall(void *archive)
{
    return UnzipCloseArchive(archive);
}

static int FindFirstCall(void *archive, const char *pattern, UnzipRecord *record)
{
    return UnzipFindFirst(archive, pattern, AsInfo(record));
}

static int FindNextCall(void *archive, UnzipRecord *record)
{
    return UnzipFindNext(archive, AsInfo(record));
}

static int ExtractMemCall(const char *commandLine, uint8_t *buffer, uint32_t size, uint32_t *written)
{
    DWORD count = 0;
    int result = UnzipExtractMem(nullptr, commandLine, buffer, size, nullptr, nullptr, &count);
    *written = count;
    return result;
}

static void *AllocateBuffer(size_t size)
{
    return HeapAlloc(GetProcessHeap(), 0, size);
}

static void ReleaseBuffer(void *block)
{
    HeapFree(GetProcessHeap(), 0, block);
}

const UnzipSeam &Unzip32Seam()
{
    static const UnzipSeam seam = {
        OpenArchiveCall, CloseArchiveCall, FindFirstCall, FindNextCall, ExtractMemCall, AllocateBuffer, ReleaseBuffer,
    };
    return seam;
}
