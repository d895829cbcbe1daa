#include "host/host_queries.h"

#include "host/host_log.h"
#include "host/host_playback.h"
#include "host/host_stream_query.h"

static const WPARAM kQueryFirst = 100;
static const WPARAM kQueryPlayState = 104;
static const WPARAM kQueryPosition = 105;
static const WPARAM kQueryLength = 106;
static const WPARAM kQueryWindow = 108;
static const WPARAM kQueryMenu = 110;

static const LPARAM kWindowFont = 102;
static const LPARAM kWindowSeekBar = 104;
static const LPARAM kWindowVolumeBar = 107;
static const LPARAM kWindowRebar = 109;

static const WPARAM kServiceStreamQuery = 108;
static const WPARAM kServiceTextFirst = 204;
static const WPARAM kServiceTextLast = 207;

static LRESULT AnswerWindow(LPARAM which)
{
    switch (which) {
    case kWindowFont: return reinterpret_cast<LRESULT>(HostFontWindow());
    case kWindowSeekBar: return reinterpret_cast<LRESULT>(HostSeekBar());
    case kWindowVolumeBar: return reinterpret_cast<LRESULT>(HostVolumeBar());
    case kWindowRebar: return reinterpret_cast<LRESULT>(HostRebar());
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
    if (code >= kQueryFirst && code <= kQueryMenu)
        HostActivity.userQueries[code - kQueryFirst]++;
    switch (code) {
    case kQueryPlayState: return HostPlayState();
    case kQueryPosition: return HostReadProgress().seconds;
    case kQueryLength: return AnswerLength();
    case kQueryWindow: return AnswerWindow(arg);
    case kQueryMenu: return reinterpret_cast<LRESULT>(HostMenu());
    }
    return 0;
}

static const std::wstring *TrackText(const HostTrack &track, WPARAM id)
{
    const std::wstring *texts[] = {&track.path, &track.artist, &track.album, &track.title};
    return texts[id - kServiceTextFirst];
}

static LRESULT SetTrackText(WPARAM id, HWND target)
{
    HostActivity.textQueries[id - kServiceTextFirst]++;
    const HostTrack *track = HostCurrentTrack();
    return SetWindowTextW(target, track ? TrackText(*track, id)->c_str() : L"");
}

LRESULT HostAnswerService(WPARAM code, LPARAM arg)
{
    if (code == kServiceStreamQuery)
        return arg == 0 ? reinterpret_cast<LRESULT>(HostStreamQueryTable()) : 0;
    if (code >= kServiceTextFirst && code <= kServiceTextLast)
        return SetTrackText(code, reinterpret_cast<HWND>(arg));
    return 0;
}
