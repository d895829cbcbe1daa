/*
 * Lets a plug-in ask where a track lies in the host's channel. The lookup finds a playlist track
 * by its exact path and answers a zeroed heap record holding start and length in bytes, which the
 * caller gives back through the release entry. The two keep recordsOutstanding in step.
 */
#include "host/host_stream_query.h"

#include <string.h>

#include "host/host_log.h"
#include "host/host_playback.h"

// Room for the host's own fields before and after the two the plug-in reads.
static const SIZE_T kRecordSize = 1064;

static void *WINAPI NoRecord()
{
    return nullptr;
}

static void *WINAPI LookUpStreamRecord(const wchar_t *path)
{
    // Logged before the checks, so null and unknown paths count as lookups too.
    HostActivity.streamLookups++;
    HostActivity.lastLookupPath = path ? path : L"";
    const HostTrack *track = path ? HostFindStreamTrack(path) : nullptr;
    if (!track) return nullptr;
    BYTE *record = static_cast<BYTE *>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, kRecordSize));
    if (!record) return nullptr;
    uint64_t start = track->streamStart;
    uint64_t length = HostTrackBytes(*track);
    memcpy(record + kStreamRecordStartOffset, &start, sizeof start);
    memcpy(record + kStreamRecordLengthOffset, &length, sizeof length);
    HostActivity.recordsOutstanding++;
    return record;
}

static void WINAPI ReleaseStreamRecord(void *record)
{
    if (!record) return;
    HeapFree(GetProcessHeap(), 0, record);
    HostActivity.recordsOutstanding--;
}

static const HostStreamQueryTable streamQueryTable = {
    {NoRecord, NoRecord, NoRecord},
    LookUpStreamRecord,
    ReleaseStreamRecord,
};

const HostStreamQueryTable *HostStreamQueries()
{
    return &streamQueryTable;
}
