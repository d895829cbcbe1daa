#include "art/zip/unzip_places.h"

static const wchar_t kUnzipFileName[] = L"unzip32.dll";
static const wchar_t kHostCopyFileName[] = L"Plugins\\rux\\unzip32.dll";

static bool IsLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

static bool FullyQualified(const wchar_t *folder)
{
    if (IsLetter(folder[0]) && folder[1] == L':' && folder[2] == L'\\') return true;
    return folder[0] == L'\\' && folder[1] == L'\\' && folder[2] != L'\0';
}

// folder + "\" + name, without a second backslash after a root such as "C:\".
static bool JoinPath(const wchar_t *folder, const wchar_t *name, UnzipPath *path)
{
    if (!folder || !FullyQualified(folder)) return false;
    size_t folderLength = wcslen(folder);
    bool separated = folder[folderLength - 1] == L'\\';
    size_t length = folderLength + (separated ? 0 : 1) + wcslen(name);
    if (length >= kUnzipPathCapacity) return false;
    wcscpy(path->text, folder);
    if (!separated) wcscat(path->text, L"\\");
    wcscat(path->text, name);
    return true;
}

int ListUnzipPaths(const UnzipFolders &folders, UnzipPath (&paths)[kUnzipPlaceCount])
{
    struct Place {
        const wchar_t *folder;
        const wchar_t *name;
    } const places[kUnzipPlaceCount] = {{folders.player, kUnzipFileName},
                                        {folders.system, kUnzipFileName},
                                        {folders.windows, kUnzipFileName},
                                        {folders.player, kHostCopyFileName}};
    int count = 0;
    for (const Place &place : places)
        if (JoinPath(place.folder, place.name, &paths[count])) ++count;
    return count;
}
