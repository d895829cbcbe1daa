// The archive library's own types: the record of one entry and its five
// entries, all stdcall, with 8-bit texts in the ANSI code page.
#pragma once
#include <windows.h>
#include <stddef.h>
#include <time.h>

typedef HANDLE HARC;

struct INDIVIDUALINFO {
    DWORD originalSize;
    DWORD compressedSize;
    DWORD crc;
    UINT flag;
    UINT osType;
    WORD ratio;
    WORD date;
    WORD time;
    char fileName[513];
    char dummy1[3];
    char attribute[8];
    char mode[8];
};
static_assert(offsetof(INDIVIDUALINFO, fileName) == 26, "the name begins at byte 26");
static_assert(sizeof(INDIVIDUALINFO) == 560, "the record is 560 bytes with its natural alignment");

typedef HARC(WINAPI *UnZipOpenArchiveProc)(HWND owner, LPCSTR archivePath, DWORD mode);
typedef int(WINAPI *UnZipCloseArchiveProc)(HARC archive);
typedef int(WINAPI *UnZipFindFirstProc)(HARC archive, LPCSTR wildName, INDIVIDUALINFO *info);
typedef int(WINAPI *UnZipFindNextProc)(HARC archive, INDIVIDUALINFO *info);
typedef int(WINAPI *UnZipExtractMemProc)(HWND owner, LPCSTR commandLine, LPBYTE buffer, DWORD bufferSize, time_t *time,
                                         LPWORD attributes, LPDWORD bytesWritten);

// Find answers this when nothing (more) matches; any other answer describes an entry.
const int kUnzipNoMatch = -1;

// The five entries, in the order of kUnzipEntryNames.
struct UnzipApiTable {
    UnZipOpenArchiveProc OpenArchive;
    UnZipCloseArchiveProc CloseArchive;
    UnZipFindFirstProc FindFirst;
    UnZipFindNextProc FindNext;
    UnZipExtractMemProc ExtractMem;
};

const char *const kUnzipEntryNames[] = {
    "UnZipOpenArchive", "UnZipCloseArchive", "UnZipFindFirst", "UnZipFindNext", "UnZipExtractMem",
};
static_assert(sizeof(UnzipApiTable) == sizeof(kUnzipEntryNames), "one name per unzip32 entry");
