/*
 * Keeps the playlist, the current index, the play state and one channel handle, and turns player
 * commands into calls on the bass.dll entries. HostPlay frees the old channel, opens the new one
 * and then tells the window and the plug-ins; pause, stop and seek work on the channel already
 * open. A track may play without a channel, as a URL does, so the play state and not the handle
 * tells what the player is doing. Channel positions are in bytes and include the track's
 * streamStart.
 */
#include "host/host_playback.h"

#include <windows.h>
#include <commctrl.h>

#include "common/track_path.h"
#include "host/host_bass.h"
#include "host/host_plugins.h"
#include "host/host_queries.h"
#include "host/host_window.h"

static std::vector<HostTrack> playlist;
// Either -1 or a valid index into playlist; HostCurrentTrack checks only the sign.
static int currentIndex = -1;
static int playState = kHostNoTrack;
static DWORD channel;

// A track inside an archive plays from the archive file itself.
static std::wstring PhysicalFile(const std::wstring &path)
{
    // "a.zip/song.mp3" gives "a.zip". Without a slash find answers npos, and substr keeps the
    // whole path.
    return path.substr(0, path.find(L'/'));
}

uint64_t HostTrackBytes(const HostTrack &track)
{
    // The cast comes first so that the product is computed in 64 bits. A result of 0 stands for a
    // stream without end.
    return track.lengthSeconds > 0 ? uint64_t(track.lengthSeconds) * kStandInBytesPerSecond : 0;
}

const HostTrack *HostCurrentTrack()
{
    // The pointer goes into playlist, so it must not be kept across HostSetPlaylist.
    return currentIndex >= 0 ? &playlist[currentIndex] : nullptr;
}

const HostTrack *HostFindStreamTrack(const wchar_t *path)
{
    for (const HostTrack &track : playlist)
        if (track.hasStreamRecord && track.path == path) return &track;
    return nullptr;
}

static QWORD ChannelPosition()
{
    if (!channel || !HostBass.ChannelGetPosition) return kBassPositionError;
    return HostBass.ChannelGetPosition(channel, kBassPosByte);
}

static void SetChannelPosition(QWORD position)
{
    if (channel && HostBass.ChannelSetPosition) HostBass.ChannelSetPosition(channel, position, kBassPosByte);
}

HostProgress HostReadProgress()
{
    HostProgress progress = {0, -1};
    const HostTrack *track = HostCurrentTrack();
    QWORD position = ChannelPosition();
    if (!track || position == kBassPositionError) return progress;
    // Positions are unsigned: one before streamStart must become 0 here, or the subtraction would
    // wrap to a huge value.
    QWORD played = position > track->streamStart ? position - track->streamStart : 0;
    progress.seconds = int(played / kStandInBytesPerSecond);
    QWORD bytes = HostTrackBytes(*track);
    if (bytes) {
        // With a scale of 1000, 45 s played of a 180 s track gives 250. A position past the
        // track's end is held at the full scale.
        QWORD perMille = played * kPositionScale / bytes;
        progress.perMille = perMille > kPositionScale ? int(kPositionScale) : int(perMille);
    }
    return progress;
}

void HostSeekPerMille(int perMille)
{
    const HostTrack *track = HostCurrentTrack();
    if (!track || perMille < 0) return;
    // Multiplying before dividing keeps the fraction: with a scale of 1000, 500 in a track of 6000
    // bytes lands 3000 bytes after streamStart. A stream without end has 0 bytes, so it goes back
    // to its start.
    SetChannelPosition(track->streamStart + HostTrackBytes(*track) * QWORD(perMille) / kPositionScale);
}

void HostSeekSeconds(int seconds)
{
    const HostTrack *track = HostCurrentTrack();
    if (!track || seconds < 0) return;
    SetChannelPosition(track->streamStart + QWORD(seconds) * kStandInBytesPerSecond);
    HostShowProgress();
}

static void FreeChannel()
{
    if (channel && HostBass.StreamFree) HostBass.StreamFree(channel);
    channel = 0;
}

static DWORD OpenChannel(const HostTrack &track)
{
    if (IsUrl(track.path.c_str()) || !HostBass.StreamCreateFile) return 0;
    std::wstring file = PhysicalFile(track.path);
    DWORD handle = HostBass.StreamCreateFile(FALSE, file.c_str(), 0, 0, kBassUnicode);
    if (!handle) return 0;
    // Positions count from the channel's start, so its length must include the bytes before the
    // track: 5000 track bytes after a streamStart of 1000 make 6000.
    if (HostBass.SetChannelLength) HostBass.SetChannelLength(handle, HostTrackBytes(track) + track.streamStart);
    if (HostBass.ChannelSetPosition) HostBass.ChannelSetPosition(handle, track.streamStart, kBassPosByte);
    if (HostBass.ChannelPlay) HostBass.ChannelPlay(handle);
    return handle;
}

static void ChangeState(int state)
{
    // The state is stored first because a plug-in may query it while it handles the event.
    playState = state;
    HostShowProgress();
    HostSendEventToAll(kEventStateChange, 0);
}

void HostSetPlaylist(const std::vector<HostTrack> &tracks)
{
    FreeChannel();
    playlist = tracks;
    currentIndex = -1;
    HostShowPlaylist(playlist);
    HostShowTrack(nullptr, -1);
    if (playState != kHostNoTrack) ChangeState(kHostNoTrack);
}

bool HostPlay(int index)
{
    if (index < 0 || index >= int(playlist.size())) return false;
    FreeChannel();
    currentIndex = index;
    channel = OpenChannel(playlist[index]);
    // Index, channel and state are all set before anyone is told, so that queries made from inside
    // the notices below see the new track.
    playState = kHostPlaying;
    HostShowTrack(&playlist[index], index);
    if (channel) SendMessageW(HostMainWindow(), kHostServiceMessage, kServiceChannelNotice, LPARAM(channel));
    HostSendEventToAll(kEventNewTrack, 0);
    HostSendEventToAll(kEventStateChange, 0);
    return true;
}

void HostStop()
{
    const HostTrack *track = HostCurrentTrack();
    if (!track || playState == kHostStopped) return;
    // The channel is paused and rewound but stays open; it is freed by the next HostPlay or
    // HostSetPlaylist.
    if (channel && HostBass.ChannelPause) HostBass.ChannelPause(channel);
    SetChannelPosition(track->streamStart);
    ChangeState(kHostStopped);
}

// Pausing a paused track resumes it, as a player's pause button does.
void HostPause()
{
    if (playState == kHostPlaying) {
        if (channel && HostBass.ChannelPause) HostBass.ChannelPause(channel);
        ChangeState(kHostPaused);
    } else if (playState == kHostPaused) {
        if (channel && HostBass.ChannelPlay) HostBass.ChannelPlay(channel);
        ChangeState(kHostPlaying);
    }
}

void HostPlayOrResume()
{
    if (playState == kHostPaused)
        HostPause();
    else if (playState == kHostStopped)
        HostPlay(currentIndex);
    else if (playState == kHostNoTrack)
        HostPlay(0);
}

void HostNext()
{
    // After the last track HostPlay refuses the index and the current track plays on. With no
    // track loaded, -1 + 1 starts the first one.
    HostPlay(currentIndex + 1);
}

void HostPrevious()
{
    if (currentIndex > 0) HostPlay(currentIndex - 1);
}

void HostSetVolume(int volume)
{
    SendMessageW(HostVolumeBar(), TBM_SETPOS, TRUE, volume);
}

void HostChangeNetTitle(const std::wstring &title, const std::wstring &artist)
{
    if (currentIndex < 0 || !IsUrl(playlist[currentIndex].path.c_str())) return;
    playlist[currentIndex].title = title;
    playlist[currentIndex].artist = artist;
    HostShowTrack(&playlist[currentIndex], currentIndex);
    PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(kNetRadioTitleMessageName), 0, 0);
}

int HostPlayState()
{
    return playState;
}

DWORD HostChannel()
{
    return channel;
}

int HostCurrentIndex()
{
    return currentIndex;
}
