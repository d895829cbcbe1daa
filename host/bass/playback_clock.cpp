/*
 * Works out a position on demand from the stored position and the time since mark, so no timer
 * runs; pausing folds that time into the stored position.
 */
#include "host/bass/playback_clock.h"

#include "host/bass/standin.h"

static const QWORD kMillisecondsPerSecond = 1000;

static bool manualTime;
static DWORD manualNow;
// Added to the tick count so that leaving the manual time does not jump.
static DWORD tickOffset;
static bool positionsFail;

static DWORD Now()
{
    return manualTime ? manualNow : GetTickCount() + tickOffset;
}

QWORD ClockPosition(const PlaybackClock &clock, QWORD length)
{
    QWORD position = clock.position;
    // The DWORD subtraction stays right when the tick count wraps, and multiplying before dividing
    // keeps part-seconds: 500 ms give 88200 bytes.
    if (clock.playing) position += QWORD(DWORD(Now() - clock.mark)) * kStandInBytesPerSecond / kMillisecondsPerSecond;
    return position < length ? position : length;
}

void ClockPlay(PlaybackClock *clock)
{
    // Moving mark on a clock already playing would lose the time run since.
    if (clock->playing) return;
    clock->mark = Now();
    clock->playing = true;
}

void ClockPause(PlaybackClock *clock, QWORD length)
{
    clock->position = ClockPosition(*clock, length);
    clock->playing = false;
}

void ClockSeek(PlaybackClock *clock, QWORD position)
{
    clock->position = position;
    clock->mark = Now();
}

void UseManualTime(bool manual)
{
    if (manual == manualTime) return;
    // Read before the switch, while the old source still applies.
    DWORD now = Now();
    manualTime = manual;
    if (manual)
        manualNow = now;
    else
        tickOffset = now - GetTickCount();
}

void AdvanceManualTime(DWORD milliseconds)
{
    manualNow += milliseconds;
}

void SetPositionsFail(bool fail)
{
    positionsFail = fail;
}

bool PositionsFail()
{
    return positionsFail;
}
