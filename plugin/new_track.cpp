#include "plugin/new_track.h"

#include "art/album_art.h"
#include "art/art_view.h"
#include "bar/bar_state.h"
#include "bar/setting_records.h"
#include "bar/settings.h"
#include "link/host_query.h"
#include "link/now_playing.h"

void ShowNewTrack(HWND host)
{
    EnableWindow(SeekBar, HostQuery(host, kQueryLengthSeconds, 0) > 0);
    QueryNowPlaying(host);
    ShowAlbumArt(ArtView, NowPlaying(), ArtSearchOf(Settings));
}
