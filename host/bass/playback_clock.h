// The stand-in's playback clock: positions that move at kStandInBytesPerSecond
// while a channel plays, on the tick count or on a manual time that tests advance.
// Owner of the time source and of the failing-positions switch: playback_clock.cpp,
// both process-wide for the life of the DLL.
#pragma once
#include "interface/bass_interface.h"

struct PlaybackClock {
    QWORD position;  // where the channel was at mark
    DWORD mark;      // the time of the last start, seek or length change
    bool playing;
};

QWORD ClockPosition(const PlaybackClock &clock, QWORD length);
void ClockPlay(PlaybackClock *clock);
void ClockPause(PlaybackClock *clock, QWORD length);
void ClockSeek(PlaybackClock *clock, QWORD position);

// The time stays continuous across a switch; a manual time moves only when advanced.
void UseManualTime(bool manual);
void AdvanceManualTime(DWORD milliseconds);

void SetPositionsFail(bool fail);
bool PositionsFail();
