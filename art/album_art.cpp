#include "art/album_art.h"

#include <utility>

#include "art/art_view.h"
#include "art/picture_search.h"

// The player's thread alone reads and writes these.
static ArtSearch TrackSearch;  // the search of the track now playing
static ArtCandidate Shown = {kStageAfterAll, 0};
static unsigned ShownGeneration;  // the view's generation of the picture Shown gave

static void ShowFrom(HWND view, const TrackState &track, ArtCandidate from)
{
    // The picture before goes first, so that the two are never held at once.
    ClearArtViewPicture(view);
    FoundArt found = SearchArtPicture(track, TrackSearch, from);
    Shown = found.candidate;
    ShownGeneration = SetArtViewPicture(view, std::move(found.picture));
}

void ShowAlbumArt(HWND view, const TrackState &track, const ArtSearch &search)
{
    TrackSearch = search;
    ShowFrom(view, track, kFirstArtCandidate);
}

void PassOverUndecodableArt(HWND view, const TrackState &track, unsigned pictureGeneration)
{
    if (pictureGeneration != ShownGeneration || Shown.stage == kStageAfterAll) return;
    ShowFrom(view, track, CandidateAfter(Shown));
}

void ClearAlbumArt(HWND view)
{
    Shown = ArtCandidate{kStageAfterAll, 0};
    ClearArtViewPicture(view);
}
