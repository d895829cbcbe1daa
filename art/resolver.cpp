#include "art/resolver.h"

#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>
#include <string.h>
#include <wchar.h>

#include "art/archive_picture.h"
#include "art/art_stream.h"
#include "art/art_view.h"
#include "art/picture_names.h"
#include "art/tags/embedded_picture.h"
#include "art/zip/unzip_api.h"
#include "common/picture_limit.h"
#include "common/track_path.h"
#include "common/win32_scope.h"
#include "link/host_query.h"
#include "link/plugin_state.h"

TrackState CurrentTrack;
static const HostStreamQueryTable *StreamQuery;  // null when the host gives none

// A folder of up to MAX_PATH units, "\" and a picture name.
const int kPictureFileNameCapacity = 264;

// Copies at most capacity - 1 characters of source, always terminated.
static void CopyCut(wchar_t *target, const wchar_t *source, size_t capacity)
{
    wcsncpy(target, source, capacity - 1);
    target[capacity - 1] = L'\0';
}

static void QueryTexts(HWND host)
{
    HostTextQuery(host, kTextLine2, CurrentTrack.textLine2, kTextLineCapacity);
    HostTextQuery(host, kTextLine1, CurrentTrack.textLine1, kTextLineCapacity);
    HostTextQuery(host, kTextLine3, CurrentTrack.textLine3, kTextLineCapacity);
    HostTextQuery(host, kTextTrackPath, CurrentTrack.trackPath, kTrackPathCapacity);
}

// An archive track is "archive/entry": the physical file is what lies before the first "/".
static void DerivePaths()
{
    CurrentTrack.filePath[0] = L'\0';
    if (!IsUrl(CurrentTrack.trackPath)) {
        wchar_t physical[kTrackPathCapacity];
        CopyCut(physical, CurrentTrack.trackPath, kTrackPathCapacity);
        wchar_t *slash = wcschr(physical, L'/');
        if (slash) *slash = L'\0';
        CopyCut(CurrentTrack.filePath, physical, MAX_PATH);
    }
    wchar_t folder[MAX_PATH];
    CopyCut(folder, CurrentTrack.filePath, MAX_PATH);
    PathRemoveFileSpecW(folder);
    CopyCut(CurrentTrack.folder, folder, MAX_PATH);
}

static void LookUpStreamWindow()
{
    CurrentTrack.channel = 0;
    CurrentTrack.streamWindow = StreamWindow{0, 0};
    if (!StreamQuery || !StreamQuery->lookUp || IsUrl(CurrentTrack.trackPath)) return;
    const uint8_t *record = static_cast<const uint8_t *>(StreamQuery->lookUp(CurrentTrack.trackPath));
    if (!record) return;
    CurrentTrack.channel = AnnouncedChannel;
    memcpy(&CurrentTrack.streamWindow.start, record + kStreamRecordStartOffset, sizeof(uint64_t));
    memcpy(&CurrentTrack.streamWindow.length, record + kStreamRecordLengthOffset, sizeof(uint64_t));
    if (StreamQuery->release) StreamQuery->release(const_cast<uint8_t *>(record));
}

static bool TryEmbeddedPicture()
{
    PictureData *picture = ExtractEmbeddedPicture(CurrentTrack.channel);
    if (!picture) return false;
    if (GetPictureBytes(picture)) FillArtStream(GetPictureBytes(picture), GetPictureLength(picture));
    DWORD kind = GetPictureKind(picture);
    FreePictureData(picture);
    if (kind == 0) return false;
    ArtSource = EmbeddedArtSource(kind);
    return true;
}

static bool TryArchivePicture(const ArtSearch &search)
{
    if (!UnzipAvailable || !search.archive) return false;
    if (lstrcmpiW(PathFindExtensionW(CurrentTrack.filePath), L".zip") != 0) return false;
    if (!LoadZipPicture(CurrentTrack.filePath, search.archiveNames)) return false;
    ArtSource = kArtSourceZip;
    return true;
}

// The full name of a folder picture; false when it would not fit the name buffer.
static bool FolderPictureName(const wchar_t *name, wchar_t *fullName)
{
    int length = _snwprintf(fullName, kPictureFileNameCapacity, L"%ls\\%ls", CurrentTrack.folder, name);
    return length >= 0 && length < kPictureFileNameCapacity;
}

// For a wildcard only the first entry the directory search returns is tried.
static bool TryFolderName(const PictureName &picture)
{
    wchar_t fullName[kPictureFileNameCapacity];
    if (!FolderPictureName(picture.name, fullName)) return false;
    if (picture.wildcard) {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW(fullName, &found);
        if (search == INVALID_HANDLE_VALUE) return false;
        FindClose(search);
        if (!FolderPictureName(found.cFileName, fullName)) return false;
    }
    return LoadPictureFile(fullName);
}

static bool TryFolderPicture(const ArtSearch &search)
{
    if (!search.folder || !CurrentTrack.folder[0]) return false;
    for (const PictureName &picture : kPictureNames) {
        if (!(search.folderNames & picture.mask)) continue;
        if (!TryFolderName(picture)) continue;
        ArtSource = kArtSourceFolder;
        return true;
    }
    return false;
}

void BindStreamQuery(HWND host)
{
    StreamQuery = HostStreamQuery(host);
}

void ResolveAlbumArt(HWND host, const ArtSearch &search)
{
    QueryTexts(host);
    DerivePaths();
    LookUpStreamWindow();
    ReleaseArtStream();
    ArtSource = kArtSourceNone;
    if (!(search.embedded && TryEmbeddedPicture()) && !TryArchivePicture(search)) TryFolderPicture(search);
    InvalidateRect(ArtView, nullptr, TRUE);
}

void ClearTrackTexts()
{
    memset(CurrentTrack.textLine1, 0, sizeof CurrentTrack.textLine1);
    memset(CurrentTrack.textLine2, 0, sizeof CurrentTrack.textLine2);
    memset(CurrentTrack.textLine3, 0, sizeof CurrentTrack.textLine3);
    CurrentTrack.trackPath[0] = L'\0';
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
    bool filled = ReadFile(file.get(), buffer, capacity, &read, nullptr) && FillArtStream(buffer, read);
    HeapFree(GetProcessHeap(), 0, buffer);
    return filled;
}
