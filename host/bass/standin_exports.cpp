// The stand-in's own exports: the playback clock for the stand-in host, and the
// switches and call log for tests.
#include "host/bass/call_log.h"
#include "host/bass/channel.h"
#include "host/bass/standin.h"

extern "C" {

BOOL WINAPI StandIn_ChannelPlay(DWORD handle)
{
    Channel *channel = FindChannel(handle);
    if (!channel) return FALSE;
    ClockPlay(&channel->clock);
    return TRUE;
}

BOOL WINAPI StandIn_ChannelPause(DWORD handle)
{
    Channel *channel = FindChannel(handle);
    if (!channel) return FALSE;
    // Passing the length caps the stored position, so a channel paused after running out rests at
    // its end.
    ClockPause(&channel->clock, channel->length);
    return TRUE;
}

void WINAPI StandIn_SetChannelLength(DWORD handle, QWORD bytes)
{
    Channel *channel = FindChannel(handle);
    if (!channel) return;
    // Read under the old length: a channel that had already ended would otherwise jump ahead when
    // its length grows. The seek also caps it, so 1000 becomes 600 for a new length of 600.
    QWORD position = ClockPosition(channel->clock, channel->length);
    ClockSeek(&channel->clock, position < bytes ? position : bytes);
    channel->length = bytes;
}

void WINAPI StandIn_UseManualClock(BOOL manual)
{
    UseManualTime(manual != FALSE);
}

void WINAPI StandIn_AdvanceClock(DWORD milliseconds)
{
    // Without the manual clock this has no lasting effect, as switching it on overwrites the
    // manual time.
    AdvanceManualTime(milliseconds);
}

void WINAPI StandIn_FailPositions(BOOL fail)
{
    SetPositionsFail(fail != FALSE);
}

int WINAPI StandIn_CallLog(char *buffer, int capacity)
{
    return CopyCallLog(buffer, capacity);
}

void WINAPI StandIn_ClearCallLog()
{
    ClearCallLines();
}

}  // extern "C"
