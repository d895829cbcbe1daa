#include "link/now_playing.h"

#include <shlwapi.h>
#include <string.h>

#include "common/text_copy.h"
#include "common/track_path.h"
#include "link/host_query.h"
#include "link/track_file.h"

static TrackState CurrentTrack;
static DWORD AnnouncedChannel;
static const HostStreamQueryTable *StreamQuery;  // null when the host gives none

const TrackState &NowPlaying()
{
    return CurrentTrack;
}

void BindStreamQuery(HWND host)
{
    StreamQuery = HostStreamQuery(host);
}

void AnnounceChannel(DWORD channel)
{
    AnnouncedChannel = channel;
}

static void QueryTexts(HWND host)
{
    HostTextQuery(host, kTextLine2, CurrentTrack.textLine2, kTextLineCapacity);
    HostTextQuery(host, kTextLine1, CurrentTrack.textLine1, kTextLineCapacity);
    HostTextQuery(host, kTextLine3, CurrentTrack.textLine3, kTextLineCapacity);
    HostTextQuery(host, kTextTrackPath, CurrentTrack.trackPath, kTrackPathCapacity);
}

// Without a file, no folder: its picture files and an archive it lies in are not looked for.
static void DerivePaths()
{
    CurrentTrack.filePath[0] = L'\0';
    CurrentTrack.folder[0] = L'\0';
    if (!TrackFilePath(CurrentTrack.trackPath, CurrentTrack.filePath, MAX_PATH)) return;
    CopyText(CurrentTrack.folder, CurrentTrack.filePath, MAX_PATH);
    PathRemoveFileSpecW(CurrentTrack.folder);
}

static void LookUpStreamWindow()
{
    CurrentTrack.channel = 0;
    CurrentTrack.streamWindow = StreamWindow{0, 0};
    if (!StreamQuery || !StreamQuery->lookUp || IsUrl(CurrentTrack.trackPath)) return;
    const uint8_t *record = static_cast<const uint8_t *>(StreamQuery->lookUp(CurrentTrack.trackPath));
    if (!record) return;
    CurrentTrack.channel = AnnouncedChannel;
    memcpy(&CurrentTrack.streamWindow.start, record + kStreamRecordStartOffset, sizeof(uint64_t));
    memcpy(&CurrentTrack.streamWindow.length, record + kStreamRecordLengthOffset, sizeof(uint64_t));
    if (StreamQuery->release) StreamQuery->release(const_cast<uint8_t *>(record));
}

void QueryNowPlaying(HWND host)
{
    QueryTexts(host);
    DerivePaths();
    LookUpStreamWindow();
}

void ClearTrackTexts()
{
    memset(CurrentTrack.textLine1, 0, sizeof CurrentTrack.textLine1);
    memset(CurrentTrack.textLine2, 0, sizeof CurrentTrack.textLine2);
    memset(CurrentTrack.textLine3, 0, sizeof CurrentTrack.textLine3);
    CurrentTrack.trackPath[0] = L'\0';
}
