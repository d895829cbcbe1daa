// What the main window shows of the playlist and of playback.
// Owner: host_window.cpp, which owns the main window and its children.
#pragma once
#include "host/host.h"

void HostShowPlaylist(const std::vector<HostTrack> &tracks);
// The now-playing title and the playlist selection; null and -1 for none.
void HostShowTrack(const HostTrack *track, int index);
// The seek bar and the time text follow the channel's position.
void HostShowProgress();
