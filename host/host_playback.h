// Playback as the host's queries, commands and controls see it.
// Owner: host_playback.cpp, which keeps the playlist, the current track, its
// channel and the play state from HostSetPlaylist to the next one.
#pragma once
#include "host/host.h"

// The current track; null while no track is loaded.
const HostTrack *HostCurrentTrack();
// A playlist track whose path is exactly path and that has a stream record.
const HostTrack *HostFindStreamTrack(const wchar_t *path);
// The track's length in channel bytes.
uint64_t HostTrackBytes(const HostTrack &track);
struct HostProgress {
    int seconds;   // whole seconds played, 0 without a channel
    int perMille;  // of the track played, -1 when the channel cannot tell
};
// One position read from the channel.
HostProgress HostReadProgress();
// The seek bar was moved to a per-mille position of the track.
void HostSeekPerMille(int perMille);
// The Play command: resumes a pause, restarts a stopped track, or plays the first.
void HostPlayOrResume();
