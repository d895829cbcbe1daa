#include <windows.h>
#include <shlwapi.h>
#include <stdio.h>

#include "art/zip/unzip_api.h"

bool UnzipAvailable;

static const wchar_t kUnzipFileName[] = L"unzip32.dll";
static const wchar_t kHostCopyFormat[] = L"%ls\\Plugins\\rux\\unzip32.dll";
static const int kHostCopyPathCapacity = MAX_PATH + sizeof kHostCopyFormat / sizeof kHostCopyFormat[0];

// The copy the host player ships in its own plug-in folder.
static void LoadHostCopy()
{
    wchar_t folder[MAX_PATH];
    if (!GetModuleFileNameW(nullptr, folder, MAX_PATH)) return;
    PathRemoveFileSpecW(folder);
    wchar_t path[kHostCopyPathCapacity];
    int length = _snwprintf(path, kHostCopyPathCapacity, kHostCopyFormat, folder);
    if (length < 0 || length >= kHostCopyPathCapacity) return;
    LoadLibraryW(path);
}

// The module handle is not kept: the library stays loaded for the life of the process.
void LoadUnzip32()
{
    UnzipAvailable = BindUnzip32();
    if (UnzipAvailable) return;
    if (!LoadLibraryW(kUnzipFileName)) LoadHostCopy();
    UnzipAvailable = BindUnzip32();
}
