#include "art/resolver.h"

#include <commctrl.h>
#include <shlwapi.h>
#include <string.h>
#include <wchar.h>

#include "art/art_stream.h"
#include "art/picture_names.h"
#include "art/tags/embedded_picture.h"
#include "art/zip/unzip_api.h"
#include "art/zip/zip_picture.h"
#include "bar/bar_state.h"
#include "bar/settings.h"
#include "plugin/host_query.h"

TrackState CurrentTrack;
DWORD AnnouncedChannel;

const int kPictureFileNameCapacity = 264;

static bool IsUrl(const wchar_t *path)
{
    return wcsstr(path, L"://") != nullptr;
}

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
    ArtSource = kArtSourceEmbedded + 256 * kind;
    return true;
}

static bool TryArchivePicture()
{
    if (!UnzipAvailable || !Settings.albumartarchive) return false;
    if (lstrcmpiW(PathFindExtensionW(CurrentTrack.filePath), L".zip") != 0) return false;
    if (!LoadZipPicture(CurrentTrack.filePath, Settings.albumartarchiveflag)) return false;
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

static bool TryFolderPicture()
{
    if (!Settings.albumartfile || !CurrentTrack.folder[0]) return false;
    for (const PictureName &picture : kPictureNames) {
        if (!(Settings.albumartfileflag & picture.mask)) continue;
        if (!TryFolderName(picture)) continue;
        ArtSource = kArtSourceFolder;
        return true;
    }
    return false;
}

void ResolveAlbumArt(HWND host)
{
    EnableWindow(SeekBar, HostQuery(host, kQueryLengthSeconds, 0) > 0);
    QueryTexts(host);
    DerivePaths();
    LookUpStreamWindow();
    ReleaseArtStream();
    ArtSource = kArtSourceNone;
    if (!(Settings.albumartapic && TryEmbeddedPicture()) && !TryArchivePicture()) TryFolderPicture();
    InvalidateRect(ArtView, nullptr, TRUE);
}

void ClearTrackTexts()
{
    memset(CurrentTrack.textLine1, 0, sizeof CurrentTrack.textLine1);
    memset(CurrentTrack.textLine2, 0, sizeof CurrentTrack.textLine2);
    memset(CurrentTrack.textLine3, 0, sizeof CurrentTrack.textLine3);
    CurrentTrack.trackPath[0] = L'\0';
}

bool LoadPictureFile(const wchar_t *fileName)
{
    HANDLE file = CreateFileW(fileName, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD size = GetFileSize(file, nullptr);
    void *buffer = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size);
    if (!buffer) {
        CloseHandle(file);
        return false;
    }
    DWORD read = 0;
    ReadFile(file, buffer, size, &read, nullptr);
    bool filled = FillArtStream(buffer, size);
    HeapFree(GetProcessHeap(), 0, buffer);
    CloseHandle(file);
    return filled;
}
