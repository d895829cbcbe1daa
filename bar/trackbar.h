// The bar's two trackbars: a press puts the thumb under the pointer and drags
// it, the volume bar drives the host's volume control, a dropped seek-bar thumb
// seeks the host's channel, the wheel goes to the host's own controls; and
// their custom draw, which shows the bar's background and the volume wedge.
// Each paints from the parts it keeps of comctl32's own paint (trackbar_parts.h),
// and a move of its thumb shows at once. The seek bar's thumb follows the
// playback of the track at each host tick.
#pragma once
#include <windows.h>

#include "link/now_playing.h"

// Subclasses both bars (through comctl32, each subclass removed when its window goes).
void InstallTrackbarHooks(HWND volumeBar, HWND seekBar);
// True from a press on the seek bar until its thumb is dropped or the drag is given up.
bool SeekThumbDragged();
// The host's timer went off: unless the user drags it, the seek bar's thumb
// moves to the channel's position within the track's stream window.
void FollowPlayback(const TrackState &track);
// The bar's WM_NOTIFY: the trackbars' custom draw; everything else goes to DefWindowProcW.
LRESULT OnTrackbarNotify(HWND bar, WPARAM wParam, LPARAM lParam);
// The custom draw's background over the whole trackbar: the part of barBackground
// (the bar's background, whole) that lies behind it, so that the two blend; the
// button face without the theme.
void PaintTrackbarBackground(HWND bar, HWND trackbar, HDC dc, HDC barBackground);
// The channel of the custom draw over the background already in dc: the wedge
// when the trackbar's property asks for it (CDRF_SKIPDEFAULT), else the
// trackbar's own channel (CDRF_DODEFAULT).
LRESULT DrawTrackbarChannel(HWND trackbar, HDC dc);
