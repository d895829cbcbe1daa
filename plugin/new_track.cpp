#include "plugin/new_track.h"

#include <commctrl.h>

#include "art/album_art.h"
#include "art/art_view.h"
#include "bar/bar_state.h"
#include "bar/setting_records.h"
#include "bar/settings.h"
#include "link/host_query.h"
#include "link/now_playing.h"

void ShowNewTrack(HWND host)
{
    bool hasLength = HostQuery(host, kQueryLengthSeconds, 0) > 0;
    EnableWindow(SeekBar, hasLength);
    // A stream without an end has no place to show: the thumb leaves the last track's at once, as at a stop.
    if (!hasLength) SendMessageW(SeekBar, TBM_SETPOS, TRUE, 0);
    QueryNowPlaying(host);
    ShowAlbumArt(ArtView, NowPlaying(), ArtSearchOf(Settings));
}
