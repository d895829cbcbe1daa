#include "plugin/new_track.h"

#include "art/resolver.h"
#include "bar/bar_state.h"
#include "bar/settings.h"
#include "link/host_query.h"

void ShowNewTrack(HWND host)
{
    EnableWindow(SeekBar, HostQuery(host, kQueryLengthSeconds, 0) > 0);
    ArtSearch search = {Settings.albumartapic, Settings.albumartarchive, Settings.albumartfile,
                        Settings.albumartarchiveflag, Settings.albumartfileflag};
    ResolveAlbumArt(host, search);
}
