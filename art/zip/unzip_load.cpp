#include <windows.h>
#include <shlwapi.h>

#include "art/zip/unzip_api.h"
#include "art/zip/unzip_places.h"

static bool Available;

bool UnzipAvailable()
{
    return Available;
}

// Each false when Windows gives no folder, or one cut short by the buffer.
static bool PlayerFolder(wchar_t (&folder)[MAX_PATH])
{
    DWORD length = GetModuleFileNameW(nullptr, folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    return PathRemoveFileSpecW(folder) != FALSE;
}

static bool SystemFolder(wchar_t (&folder)[MAX_PATH])
{
    UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return length != 0 && length < MAX_PATH;
}

static bool WindowsFolder(wchar_t (&folder)[MAX_PATH])
{
    UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    return length != 0 && length < MAX_PATH;
}

// The library's own imports come from its folder and the system folder only.
// A loader without those flags (Windows 7 before its loader update) refuses
// them as invalid, and then takes the library's folder first the older way.
static bool LoadByFullPath(const wchar_t *path)
{
    if (LoadLibraryExW(path, nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32)) return true;
    if (GetLastError() != ERROR_INVALID_PARAMETER) return false;
    return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH) != nullptr;
}

static void LoadFromKnownPlaces()
{
    wchar_t player[MAX_PATH], system[MAX_PATH], windows[MAX_PATH];
    UnzipFolders folders = {PlayerFolder(player) ? player : nullptr, SystemFolder(system) ? system : nullptr,
                            WindowsFolder(windows) ? windows : nullptr};
    UnzipPath paths[kUnzipPlaceCount];
    int count = ListUnzipPaths(folders, paths);
    for (int i = 0; i < count; ++i)
        if (LoadByFullPath(paths[i].text)) return;
}

// The module handle is not kept: the library stays loaded for the life of the process.
void LoadUnzip32()
{
    Available = BindUnzip32();
    if (Available) return;
    LoadFromKnownPlaces();
    Available = BindUnzip32();
}
