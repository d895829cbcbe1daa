#include "art/picture_search.h"

#include <windows.h>
#include <shlwapi.h>
#include <wchar.h>

#include "art/archive_picture.h"
#include "art/picture_header.h"
#include "art/picture_names.h"
#include "art/tags/embedded_picture.h"
#include "art/track_names.h"
#include "art/zip/ansi_archive_path.h"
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

// The played entry's name and the archive's, as the archive library's 8-bit text;
// a name the code page cannot write exactly is left empty, naming no picture.
struct ArchiveNames {
    char track[MAX_PATH], album[MAX_PATH];
};

static void AnsiName(const wchar_t *name, char *ansi)
{
    if (!SpellInAnsi(name, ansi, MAX_PATH)) ansi[0] = '\0';
}

static void ArchiveNamesOf(const TrackState &track, ArchiveNames *names)
{
    wchar_t name[MAX_PATH];
    const wchar_t *entry = wcschr(track.trackPath, L'/');
    FileStemOf(entry ? entry + 1 : L"", name, MAX_PATH);
    AnsiName(name, names->track);
    FileStemOf(track.filePath, name, MAX_PATH);
    AnsiName(name, names->album);
}

static bool TryArchivePicture(const TrackState &track, const ArtSearch &search, int firstName, FoundArt *found)
{
    if (!UnzipAvailable() || !search.archive) return false;
    if (lstrcmpiW(PathFindExtensionW(track.filePath), L".zip") != 0) return false;
    ArchiveNames names;
    ArchiveNamesOf(track, &names);
    int name = 0;
    if (!LoadZipPicture(track.filePath, search.archiveNames, firstName, TrackNames<char>{names.track, names.album},
                        &name, &found->picture.stream))
        return false;
    found->picture.source = kArtSourceZip;
    found->candidate = ArtCandidate{kStageArchive, name};
    return true;
}

// The folder is searched on the art worker: this only says where, and from which name on.
static bool TryFolderPicture(const TrackState &track, const ArtSearch &search, int firstName, FoundArt *found)
{
    if (!search.folder || !track.folder[0]) return false;
    if (!AnyPictureNameFrom(search.folderNames, firstName)) return false;
    FolderSearch &folder = found->picture.folderSearch;
    wcscpy(folder.folder, track.folder);
    folder.names = search.folderNames;
    folder.firstName = firstName;
    FileStemOf(track.filePath, folder.trackName, MAX_PATH);
    FolderNameOf(track.folder, folder.albumName, MAX_PATH);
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
