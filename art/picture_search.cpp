#include "art/picture_search.h"

#include <windows.h>
#include <shlwapi.h>
#include <wchar.h>

#include "art/archive_picture.h"
#include "art/picture_header.h"
#include "art/picture_names.h"
#include "art/tags/embedded_picture.h"
#include "art/zip/unzip_api.h"
#include "common/win32_scope.h"

// Bytes no decoder can draw are no picture: the next source is tried. A copy
// that cannot be made still ends the search with the embedded picture.
static bool TryEmbeddedPicture(const TrackState &track, ArtPicture *picture)
{
    PictureData *data = ExtractEmbeddedPicture(track.channel);
    if (!data) return false;
    bool drawable = IsDrawablePicture(GetPictureBytes(data), GetPictureLength(data));
    if (drawable) picture->stream = CopyIntoStream(GetPictureBytes(data), GetPictureLength(data));
    DWORD kind = GetPictureKind(data);
    FreePictureData(data);
    if (kind == 0 || !drawable) return false;
    picture->source = EmbeddedArtSource(kind);
    return true;
}

static bool TryArchivePicture(const TrackState &track, const ArtSearch &search, int firstName, FoundArt *found)
{
    if (!UnzipAvailable() || !search.archive) return false;
    if (lstrcmpiW(PathFindExtensionW(track.filePath), L".zip") != 0) return false;
    int name = 0;
    if (!LoadZipPicture(track.filePath, search.archiveNames, firstName, &name, &found->picture.stream)) return false;
    found->picture.source = kArtSourceZip;
    found->candidate = ArtCandidate{kStageArchive, name};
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
static bool TryFolderName(const wchar_t *folder, const PictureName &name, PictureHead *head, ArtPicture *picture)
{
    wchar_t fullName[kPictureFileNameCapacity];
    if (!FolderPictureName(folder, name.name, fullName)) return false;
    if (name.wildcard) {
        WIN32_FIND_DATAW found;
        if (!FindFirstMatch(fullName, &found)) return false;
        if (!FolderPictureName(folder, found.cFileName, fullName)) return false;
    }
    switch (LoadPictureFile(fullName, head, &picture->stream)) {
    case kPictureFileRead:
        return true;
    case kPictureFileByName:
        wcscpy(picture->file, fullName);
        return true;
    case kPictureFileRefused:
        break;
    }
    return false;
}

static bool TryFolderPicture(const TrackState &track, const ArtSearch &search, int firstName, PictureHead *head,
                             FoundArt *found)
{
    if (!search.folder || !track.folder[0]) return false;
    int name = FirstPictureName(search.folderNames, firstName, [&](const PictureName &picture) {
        return TryFolderName(track.folder, picture, head, &found->picture);
    });
    if (name == kPictureNameCount) return false;
    found->picture.source = kArtSourceFolder;
    found->candidate = ArtCandidate{kStageFolder, name};
    return true;
}

FoundArt SearchArtPicture(const TrackState &track, const ArtSearch &search, ArtCandidate from, PictureHead *head)
{
    FoundArt found;
    found.candidate = ArtCandidate{kStageAfterAll, 0};
    if (from.stage == kStageEmbedded && search.embedded && TryEmbeddedPicture(track, &found.picture)) {
        found.candidate = kFirstArtCandidate;
        return found;
    }
    if (from.stage <= kStageArchive &&
        TryArchivePicture(track, search, from.stage == kStageArchive ? from.name : 0, &found))
        return found;
    if (from.stage <= kStageFolder)
        TryFolderPicture(track, search, from.stage == kStageFolder ? from.name : 0, head, &found);
    return found;
}

ArtCandidate CandidateAfter(ArtCandidate found)
{
    if (found.stage == kStageEmbedded) return ArtCandidate{kStageArchive, 0};
    return ArtCandidate{found.stage, found.name + 1};
}
