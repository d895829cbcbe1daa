#include "bar/bar_content.h"

#include <windows.h>
#include <commctrl.h>
#include <string.h>
#include <wchar.h>

#include "bar/bar_background.h"
#include "bar/bar_font.h"
#include "bar/bar_state.h"
#include "bar/bar_text.h"
#include "bar/setting_records.h"
#include "bar/settings.h"
#include "bar/trackbar.h"
#include "common/text_copy.h"
#include "common/time_text.h"
#include "common/win32_scope.h"
#include "interface/position_scale.h"
#include "link/host_query.h"
#include "link/now_playing.h"
#include "link/plugin_state.h"

const UINT kTrackTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
const UINT kBarTextFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX;
const int kMiniLineInset = 4;  // the lines run as wide as the small art
// The small layout's volume and seek lines lie on the third and the second row from the bar's bottom.
const int kVolumeLineRowFromBottom = 3;
const int kSeekLineRowFromBottom = 2;

static int TrackbarPosition(HWND trackbar)
{
    return static_cast<int>(SendMessageW(trackbar, TBM_GETPOS, 0, 0));
}

static void TimeTextSeconds(int *elapsed, int *length)
{
    if (SeekThumbDragged()) {
        *length = static_cast<int>(HostQuery(HostWindow, kQueryLengthSeconds, 0));
        *elapsed = DraggedElapsedSeconds(TrackbarPosition(SeekBar), *length);
        return;
    }
    if (IsIdlePlayState(HostQuery(HostWindow, kQueryPlayState, 0))) {
        *elapsed = *length = 0;
        return;
    }
    *elapsed = static_cast<int>(HostQuery(HostWindow, kQueryPositionSeconds, 0));
    *length = static_cast<int>(HostQuery(HostWindow, kQueryLengthSeconds, 0));
}

void ReadBarContent(const RECT &client, BarContent *content)
{
    memset(content, 0, sizeof *content);
    content->width = client.right;
    content->height = client.bottom;
    BarLayout layout = ComputeBarLayout(client.right, client.bottom, LayoutSettingsOf(Settings));
    memcpy(content->areas, layout.areas, sizeof content->areas);
    content->lines = Settings.albumart && Settings.minibar;
    if (content->lines) {
        content->lineVolume = TrackbarPosition(HostVolumeBar);
        content->lineSeek = TrackbarPosition(HostSeekBar);
        content->lineColour = GetSysColor(COLOR_HIGHLIGHT);
    }
    const TrackState &track = NowPlaying();
    CopyText(content->texts[0], track.textLine1, kTextLineCapacity);
    CopyText(content->texts[1], track.textLine2, kTextLineCapacity);
    CopyText(content->texts[2], track.textLine3, kTextLineCapacity);
    content->volumeShown = Settings.volume != 0;
    if (content->volumeShown) content->volume = TrackbarPosition(HostVolumeBar);
    content->timeShown = Settings.seek != 0;
    if (content->timeShown) TimeTextSeconds(&content->elapsed, &content->length);
    if (HFONT font = CurrentBarFont()) GetObjectW(font, sizeof content->font, &content->font);
    content->textColour = BarTextColour();
}

// The two rows the small layout's lines lie on, across the bar.
static RECT MiniBarLinesRect(const BarContent &content)
{
    return {0, content.height - kVolumeLineRowFromBottom, content.width, content.height - kSeekLineRowFromBottom + 1};
}

static RECT AreaRect(const BarRect &area)
{
    return {area.left, area.top, area.right, area.bottom};
}

// Compares what can affect the bar as a whole. Positions, times and texts are left out, because
// ChangedPart can confine those to their own rectangles.
static bool SameFrame(const BarContent &a, const BarContent &b)
{
    return a.width == b.width && a.height == b.height && memcmp(a.areas, b.areas, sizeof a.areas) == 0 &&
           a.lines == b.lines && a.volumeShown == b.volumeShown && a.timeShown == b.timeShown &&
           memcmp(&a.font, &b.font, sizeof a.font) == 0 && a.textColour == b.textColour && a.lineColour == b.lineColour;
}

static void Include(RECT *changed, const RECT &part)
{
    // UnionRect ignores an empty rectangle, so the first part added to an empty result becomes the
    // result.
    UnionRect(changed, changed, &part);
}

bool ChangedPart(const BarContent &before, const BarContent &after, RECT *changed)
{
    SetRectEmpty(changed);
    if (!SameFrame(before, after)) return false;
    if (after.lines && (before.lineVolume != after.lineVolume || before.lineSeek != after.lineSeek))
        Include(changed, MiniBarLinesRect(after));
    for (int i = 0; i < kTrackTextLines; ++i)
        if (memcmp(before.texts[i], after.texts[i], sizeof after.texts[i]) != 0)
            Include(changed, AreaRect(after.areas[kHitTextLine1 + i]));
    if (after.volumeShown && before.volume != after.volume) Include(changed, AreaRect(after.areas[kHitVolumeText]));
    if (after.timeShown && (before.elapsed != after.elapsed || before.length != after.length))
        Include(changed, AreaRect(after.areas[kHitTimeText]));
    return true;
}

static void DrawMiniBarLines(HDC dc, const BarContent &content)
{
    OwnedGdiObject pen(CreatePen(PS_SOLID, 1, content.lineColour));
    ScopedSelect selectPen(dc, pen.get());
    int height = content.height;
    int fullWidth = height - kMiniLineInset;
    int volumeRow = height - kVolumeLineRowFromBottom, seekRow = height - kSeekLineRowFromBottom;
    MoveToEx(dc, 0, volumeRow, nullptr);
    LineTo(dc, fullWidth * content.lineVolume / int(kPositionScale), volumeRow);
    MoveToEx(dc, 0, seekRow, nullptr);
    LineTo(dc, fullWidth * content.lineSeek / int(kPositionScale), seekRow);
}

// A text is clipped to its area, so one whose area lies outside the DC's clipping is left out.
static void DrawInRect(HDC dc, const wchar_t *text, const BarRect &area, UINT format)
{
    RECT r = AreaRect(area);
    if (RectVisible(dc, &r)) DrawTextW(dc, text, -1, &r, format);
}

void DrawBarContent(HDC dc, const BarContent &content)
{
    RECT lines = MiniBarLinesRect(content);
    if (content.lines && RectVisible(dc, &lines)) DrawMiniBarLines(dc, content);
    ScopedSelect selectFont(dc, CurrentBarFont());
    SetTextColor(dc, content.textColour);
    SetBkMode(dc, TRANSPARENT);
    DrawInRect(dc, content.texts[0], content.areas[kHitTextLine1], kTrackTextFormat);
    DrawInRect(dc, content.texts[1], content.areas[kHitTextLine2], kTrackTextFormat);
    DrawInRect(dc, content.texts[2], content.areas[kHitTextLine3], kTrackTextFormat);
    wchar_t text[kBarTextCapacity];
    if (content.volumeShown) {
        FormatVolumeText(content.volume, text, kBarTextCapacity);
        DrawInRect(dc, text, content.areas[kHitVolumeText], kBarTextFormat);
    }
    if (content.timeShown) {
        FormatTimeText(content.elapsed, content.length, text, kBarTextCapacity);
        DrawInRect(dc, text, content.areas[kHitTimeText], kBarTextFormat);
    }
}
