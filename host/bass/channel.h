// The stand-in's channels: one per stream made from a file, holding the file's
// mapped bytes, the tag records served from them and a playback clock. Owner:
// channel.cpp; a channel lives from OpenChannel to CloseChannel, and its tag
// records and file name stay put all that time. Used from one thread, as the
// host uses BASS.
#pragma once
#include <string>
#include <vector>

#include "host/bass/playback_clock.h"
#include "host/bass/tag_locator.h"
#include "interface/bass_interface.h"

// Codes that BASS_ErrorGetCode answers.
const int kErrorNone = 0;
const int kErrorFileOpen = 2;
const int kErrorHandle = 5;
const int kErrorPosition = 7;
const int kErrorIllegalParameter = 20;
const int kErrorNotAvailable = 37;
const int kErrorFileFormat = 41;

// What every channel reports of its sound: 44.1 kHz, stereo, 16-bit.
const DWORD kSampleRate = 44100;
const DWORD kAudioChannels = 2;
const DWORD kResolutionBits = 16;
const QWORD kDefaultChannelSeconds = 180;

struct Channel {
    DWORD handle = 0;
    DWORD flags = 0;
    const uint8_t *bytes = nullptr;  // the file's mapped view, unmapped with the channel
    size_t size = 0;
    std::wstring wideName;  // the name as given, in wideName with BASS_UNICODE
    std::string ansiName;
    Id3v2Span id3v2 = {0, 0};
    std::vector<std::string> flacTexts;  // NUL-ended MIME types and descriptions
    std::vector<TAG_FLAC_PICTURE> flacPictures;
    std::vector<TAG_APE_BINARY> apeBinaries;
    std::string oggComments;  // the type 2 block, double-NUL ended; empty when none
    QWORD length = 0;
    PlaybackClock clock = {0, 0, false};

    Channel() = default;
    Channel(const Channel &) = delete;
    Channel &operator=(const Channel &) = delete;
    ~Channel();
};

// Opens the named file (UTF-16 when flags has BASS_UNICODE, else 8-bit); answers
// the new handle, or 0 with *error set.
DWORD OpenChannel(const void *file, DWORD flags, int *error);
// Null for 0 and for handles never opened or already closed.
Channel *FindChannel(DWORD handle);
bool CloseChannel(DWORD handle);
// The BASS tag record of the given type, or null.
const char *ChannelTag(const Channel &channel, DWORD type);
