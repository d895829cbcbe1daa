/*
 * Answers the two messages by which a plug-in questions the main window. HostAnswerQuery returns
 * state, times and handles as the message result; HostAnswerService hands out the stream-query
 * table or writes a track text into a window the caller names. Track values are read from playback
 * at the moment of asking, and unknown codes get 0.
 */
#include "host/host_queries.h"

#include "host/host_log.h"
#include "host/host_playback.h"
#include "host/host_stream_query.h"

// The log counts every query code from here to kQueryMenu.
static const WPARAM kQueryFirst = 100;
static const WPARAM kServiceTextFirst = kTextTrackPath;
static const WPARAM kServiceTextLast = kTextLine1;

static LRESULT AnswerWindow(LPARAM which)
{
    switch (which) {
    case kWindowFont:
        return reinterpret_cast<LRESULT>(HostFontWindow());
    case kWindowSeekBar:
        return reinterpret_cast<LRESULT>(HostSeekBar());
    case kWindowVolumeBar:
        return reinterpret_cast<LRESULT>(HostVolumeBar());
    case kWindowRebar:
        return reinterpret_cast<LRESULT>(HostRebar());
    }
    return 0;
}

static LRESULT AnswerLength()
{
    const HostTrack *track = HostCurrentTrack();
    return track ? track->lengthSeconds : 0;
}

LRESULT HostAnswerQuery(WPARAM code, LPARAM arg)
{
    // Counting comes before the switch, so a code in the range is logged even when it has no
    // answer. The check also keeps the index inside the array: code 104 counts in userQueries[4].
    if (code >= kQueryFirst && code <= kQueryMenu) HostActivity.userQueries[code - kQueryFirst]++;
    switch (code) {
    case kQueryPlayState:
        return HostPlayState();
    case kQueryPositionSeconds:
        return HostReadProgress().seconds;
    case kQueryLengthSeconds:
        return AnswerLength();
    case kQueryWindow:
        return AnswerWindow(arg);
    case kQueryMenu:
        return reinterpret_cast<LRESULT>(HostMenu());
    }
    return 0;
}

static const std::wstring *TrackText(const HostTrack &track, WPARAM id)
{
    // The order must follow the text ids from 204: id 206 picks entry 2, the album. The caller
    // must have checked the range, as HostAnswerService does.
    const std::wstring *texts[] = {&track.path, &track.artist, &track.album, &track.title};
    return texts[id - kServiceTextFirst];
}

static LRESULT SetTrackText(WPARAM id, HWND target)
{
    HostActivity.textQueries[id - kServiceTextFirst]++;
    const HostTrack *track = HostCurrentTrack();
    // Without a track the target's text is cleared, so no old text stays behind.
    return SetWindowTextW(target, track ? TrackText(*track, id)->c_str() : L"");
}

LRESULT HostAnswerService(WPARAM code, LPARAM arg)
{
    if (code == kServiceStreamQuery) return arg == 0 ? reinterpret_cast<LRESULT>(HostStreamQueries()) : 0;
    if (code >= kServiceTextFirst && code <= kServiceTextLast) return SetTrackText(code, reinterpret_cast<HWND>(arg));
    return 0;
}
