#include "art/picture_search.h"

#include <windows.h>
#include <shlwapi.h>
#include <wchar.h>

#include "art/archive_picture.h"
#include "art/picture_header.h"
#include "art/picture_names.h"
#include "art/tags/embedded_picture.h"
#include "art/zip/unzip_api.h"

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

// The folder is searched on the art worker: this only says where, and from which name on.
static bool TryFolderPicture(const TrackState &track, const ArtSearch &search, int firstName, FoundArt *found)
{
    if (!search.folder || !track.folder[0]) return false;
    if (FirstPictureName(search.folderNames, firstName, [](int) { return true; }) == kPictureNameCount) return false;
    FolderSearch &folder = found->picture.folderSearch;
    wcscpy(folder.folder, track.folder);
    folder.names = search.folderNames;
    folder.firstName = firstName;
    found->picture.source = kArtSourceFolder;
    found->candidate = ArtCandidate{kStageFolder, firstName};
    return true;
}

FoundArt SearchArtPicture(const TrackState &track, const ArtSearch &search, ArtCandidate from)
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
    if (from.stage <= kStageFolder) TryFolderPicture(track, search, from.stage == kStageFolder ? from.name : 0, &found);
    return found;
}

ArtCandidate CandidateAfter(ArtCandidate found)
{
    if (found.stage == kStageEmbedded) return ArtCandidate{kStageArchive, 0};
    return ArtCandidate{found.stage, found.name + 1};
}
