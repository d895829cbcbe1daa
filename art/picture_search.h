// The search for the album art of a track: the first picture found among its
// embedded tags, its archive and its folder, from a given candidate on. It keeps
// nothing between calls and touches no file of the folder. Player's thread only: it reads BASS's tag memory and
// calls the archive library.
#pragma once
#include <windows.h>

#include "art/art_picture.h"
#include "art/art_search.h"
#include "link/now_playing.h"

// The sources in the order they are tried.
enum ArtStage { kStageEmbedded, kStageArchive, kStageFolder, kStageAfterAll };

// Where the search stands: a source, and within the archive and the folder a name of kPictureNames.
struct ArtCandidate {
    int stage;
    int name;
};

const ArtCandidate kFirstArtCandidate = {kStageEmbedded, 0};

struct FoundArt {
    ArtPicture picture;      // source kArtSourceNone when nothing was found
    ArtCandidate candidate;  // the candidate that gave it; kStageAfterAll when none did
};

// The first picture for track that search enables, from candidate from on: the
// sources before its stage are passed over, and within the archive and the
// folder the names before its name. The folder's picture is left for the art
// worker to find (ArtPicture's folderSearch), from the first name enabled on.
FoundArt SearchArtPicture(const TrackState &track, const ArtSearch &search, ArtCandidate from);
// Where the search goes on past found: after an embedded picture the archive, after a name the next name.
ArtCandidate CandidateAfter(ArtCandidate found);
