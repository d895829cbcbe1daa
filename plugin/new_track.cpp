#include "plugin/new_track.h"

#include "art/resolver.h"
#include "bar/bar_state.h"
#include "bar/setting_records.h"
#include "bar/settings.h"
#include "link/host_query.h"
#include "link/now_playing.h"

void ShowNewTrack(HWND host)
{
    EnableWindow(SeekBar, HostQuery(host, kQueryLengthSeconds, 0) > 0);
    QueryNowPlaying(host);
    ResolveAlbumArt(NowPlaying(), ArtSearchOf(Settings));
}
