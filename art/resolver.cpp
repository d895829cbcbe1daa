#include "art/resolver.h"

#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>
#include <wchar.h>

#include "art/archive_picture.h"
#include "art/art_stream.h"
#include "art/art_view.h"
#include "art/picture_header.h"
#include "art/picture_names.h"
#include "art/tags/embedded_picture.h"
#include "art/zip/unzip_api.h"
#include "common/picture_limit.h"
#include "common/win32_scope.h"

// A folder of up to MAX_PATH units, "\" and a picture name.
const int kPictureFileNameCapacity = 264;

static bool TryEmbeddedPicture(const TrackState &track)
{
    PictureData *picture = ExtractEmbeddedPicture(track.channel);
    if (!picture) return false;
    // Bytes no decoder can draw are no picture: the next source is tried.
    bool drawable = IsDrawablePicture(GetPictureBytes(picture), GetPictureLength(picture));
    if (drawable) FillArtStream(GetPictureBytes(picture), GetPictureLength(picture));
    DWORD kind = GetPictureKind(picture);
    FreePictureData(picture);
    if (kind == 0 || !drawable) return false;
    SetArtSource(EmbeddedArtSource(kind));
    return true;
}

static bool TryArchivePicture(const TrackState &track, const ArtSearch &search)
{
    if (!UnzipAvailable || !search.archive) return false;
    if (lstrcmpiW(PathFindExtensionW(track.filePath), L".zip") != 0) return false;
    if (!LoadZipPicture(track.filePath, search.archiveNames)) return false;
    SetArtSource(kArtSourceZip);
    return true;
}

// The full name of a folder picture; false when it would not fit the name buffer.
static bool FolderPictureName(const wchar_t *folder, const wchar_t *name, wchar_t *fullName)
{
    int length = _snwprintf(fullName, kPictureFileNameCapacity, L"%ls\\%ls", folder, name);
    return length >= 0 && length < kPictureFileNameCapacity;
}

static bool FindFirstMatch(const wchar_t *pattern, WIN32_FIND_DATAW *found)
{
    FileSearch search(pattern, found);
    return search.found();
}

// For a wildcard only the first entry the directory search returns is tried.
static bool TryFolderName(const wchar_t *folder, const PictureName &picture)
{
    wchar_t fullName[kPictureFileNameCapacity];
    if (!FolderPictureName(folder, picture.name, fullName)) return false;
    if (picture.wildcard) {
        WIN32_FIND_DATAW found;
        if (!FindFirstMatch(fullName, &found)) return false;
        if (!FolderPictureName(folder, found.cFileName, fullName)) return false;
    }
    return LoadPictureFile(fullName);
}

static bool TryFolderPicture(const TrackState &track, const ArtSearch &search)
{
    if (!search.folder || !track.folder[0]) return false;
    for (const PictureName &picture : kPictureNames) {
        if (!(search.folderNames & picture.mask)) continue;
        if (!TryFolderName(track.folder, picture)) continue;
        SetArtSource(kArtSourceFolder);
        return true;
    }
    return false;
}

void ResolveAlbumArt(const TrackState &track, const ArtSearch &search)
{
    ReleaseArtStream();
    SetArtSource(kArtSourceNone);
    if (!(search.embedded && TryEmbeddedPicture(track)) && !TryArchivePicture(track, search))
        TryFolderPicture(track, search);
    InvalidateRect(ArtView, nullptr, TRUE);
}

// A viewer or the shell's preview holding the picture open must not hide it.
const DWORD kShareWithEveryone = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool LoadPictureFile(const wchar_t *fileName)
{
    OwnedHandle file(CreateFileW(fileName, GENERIC_READ, kShareWithEveryone, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.get()) return false;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxPictureBytes) return false;
    DWORD capacity = static_cast<DWORD>(size.QuadPart);
    void *buffer = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, capacity);
    if (!buffer) return false;
    DWORD read = 0;
    bool filled = ReadFile(file.get(), buffer, capacity, &read, nullptr) && IsDrawablePicture(buffer, read) &&
                  FillArtStream(buffer, read);
    HeapFree(GetProcessHeap(), 0, buffer);
    return filled;
}
