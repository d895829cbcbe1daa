// unzip32.dll, the archive library the archive picture source reads zip files
// through, bound at run time by name. Owners: unzip_api.cpp for the entries
// (bound by BindUnzip32, never cleared) and unzip_load.cpp for whether the
// library is there (set once at the plug-in's start). A library the plug-in
// loads is never freed. Player's thread only: the library keeps state of its own
// and the host calls it too.
#pragma once
#include "art/zip/unzip_seam.h"
#include "interface/unzip_interface.h"

const DWORD kUnzipOpenMode = 0x200;
// The extraction's answer when the library lacks "UnZipExtractMem".
const int kUnzipExtractMissing = 0x802B;

// Binds a copy already loaded in the process, else loads one by its full path
// from the first of the places unzip_places.h lists and binds that.
void LoadUnzip32();
// True once LoadUnzip32 found and bound the library.
bool UnzipAvailable();
// Puts table in the place of the bound entries (what BindUnzip32 does with the library's).
void UseUnzipTable(const UnzipApiTable &table);
// True when a module named unzip32.dll is loaded; its five entries are then
// looked up, each left empty where the library lacks it. Loads nothing itself.
bool BindUnzip32();

// The library's entries; an empty one answers its failure value: no archive (0),
// 0 for the close, kUnzipNoMatch for the finds, kUnzipExtractMissing for the extraction.
HARC UnzipOpenArchive(HWND owner, LPCSTR archivePath, DWORD mode);
int UnzipCloseArchive(HARC archive);
int UnzipFindFirst(HARC archive, LPCSTR wildName, INDIVIDUALINFO *info);
int UnzipFindNext(HARC archive, INDIVIDUALINFO *info);
int UnzipExtractMem(HWND owner, LPCSTR commandLine, LPBYTE buffer, DWORD bufferSize, time_t *time, LPWORD attributes,
                    LPDWORD bytesWritten);

// The zip search and extraction's calls into the library through the entries above,
// with buffers from the process heap.
const UnzipSeam &Unzip32Seam();
