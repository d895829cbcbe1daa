// Exports of the project's bass.dll stand-in beyond the BASS entries the
// plug-in uses: what the stand-in host needs to run a channel's clock, and
// what tests need to steer it and to see the calls that reached it.
#pragma once
#include "interface/bass_interface.h"

// Decoded bytes per second of every stand-in channel (44.1 kHz, 16-bit stereo).
const QWORD kStandInBytesPerSecond = 176400;

extern "C" {
// Starts or resumes the channel's clock; pausing keeps its position.
BOOL WINAPI StandIn_ChannelPlay(DWORD handle);
BOOL WINAPI StandIn_ChannelPause(DWORD handle);
// The channel's length in bytes (a new channel has 180 seconds).
void WINAPI StandIn_SetChannelLength(DWORD handle, QWORD bytes);
// With a manual clock, playing channels move only by StandIn_AdvanceClock.
void WINAPI StandIn_UseManualClock(BOOL manual);
void WINAPI StandIn_AdvanceClock(DWORD milliseconds);
// While set, BASS_ChannelGetPosition answers its error value for every channel.
void WINAPI StandIn_FailPositions(BOOL fail);
// The calls made to the BASS entries since the last clear, one line each,
// "Name(arg, arg, ...)" with decimal arguments (file names quoted in UTF-8,
// other pointers as addresses), each ended by '\n', the last 512 kept; copies
// the text cut to capacity and NUL-ended, and answers its full length.
int WINAPI StandIn_CallLog(char *buffer, int capacity);
void WINAPI StandIn_ClearCallLog();
}
