#include "art/resolver.h"

#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>
#include <wchar.h>

#include "art/archive_picture.h"
#include "art/art_stream.h"
#include "art/art_view.h"
#include "art/picture_file.h"
#include "art/picture_header.h"
#include "art/picture_names.h"
#include "art/tags/embedded_picture.h"
#include "art/zip/unzip_api.h"
#include "common/win32_scope.h"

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

// The sources in the order they are tried, and where the search found the stream now held.
enum ArtStage { kStageEmbedded, kStageArchive, kStageFolder, kStageAfterAll };
struct ArtCandidate {
    int stage;
    int name;  // into kPictureNames, in the archive and the folder
};

static ArtSearch LastSearch;  // the search of the track now playing
static ArtCandidate Found;

static bool TryArchivePicture(const TrackState &track, const ArtSearch &search, int firstName)
{
    if (!UnzipAvailable() || !search.archive) return false;
    if (lstrcmpiW(PathFindExtensionW(track.filePath), L".zip") != 0) return false;
    int name = 0;
    if (!LoadZipPicture(track.filePath, search.archiveNames, firstName, &name)) return false;
    SetArtSource(kArtSourceZip);
    Found = ArtCandidate{kStageArchive, name};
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

static bool TryFolderPicture(const TrackState &track, const ArtSearch &search, int firstName)
{
    if (!search.folder || !track.folder[0]) return false;
    for (int i = firstName; i < kPictureNameCount; ++i) {
        if (!(search.folderNames & kPictureNames[i].mask)) continue;
        if (!TryFolderName(track.folder, kPictureNames[i])) continue;
        SetArtSource(kArtSourceFolder);
        Found = ArtCandidate{kStageFolder, i};
        return true;
    }
    return false;
}

// The search from candidate from on: the sources before its stage are passed over, and
// within the archive and the folder the names before its name.
static void ResolveFrom(const TrackState &track, const ArtSearch &search, ArtCandidate from)
{
    ReleaseArtStream();
    SetArtSource(kArtSourceNone);
    Found = ArtCandidate{kStageAfterAll, 0};
    bool found = from.stage == kStageEmbedded && search.embedded && TryEmbeddedPicture(track);
    if (found) Found = ArtCandidate{kStageEmbedded, 0};
    if (!found && from.stage <= kStageArchive)
        found = TryArchivePicture(track, search, from.stage == kStageArchive ? from.name : 0);
    if (!found && from.stage <= kStageFolder)
        TryFolderPicture(track, search, from.stage == kStageFolder ? from.name : 0);
    InvalidateRect(ArtView, nullptr, TRUE);
}

void ResolveAlbumArt(const TrackState &track, const ArtSearch &search)
{
    LastSearch = search;
    ResolveFrom(track, search, ArtCandidate{kStageEmbedded, 0});
}

void PassOverUndecodableArt(const TrackState &track)
{
    if (Found.stage == kStageAfterAll) return;
    ArtCandidate next =
        Found.stage == kStageEmbedded ? ArtCandidate{kStageArchive, 0} : ArtCandidate{Found.stage, Found.name + 1};
    ResolveFrom(track, LastSearch, next);
}

bool LoadPictureFile(const wchar_t *fileName)
{
    DWORD size = 0;
    OwnedHandle file(OpenPictureFile(fileName, &size));
    if (!file.get()) return false;
    // Reading a large picture would hold the player up: the art worker reads it.
    if (size > kPictureHeadBytes && PictureHeadDrawable(file.get())) return HoldArtFile(fileName);
    return HoldArtStream(ReadPictureStream(file.get(), size));
}
