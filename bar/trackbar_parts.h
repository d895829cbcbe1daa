// What a paint of one of the bar's trackbars shows, kept: the trackbar as
// comctl32 paints it without its thumb (the bar's background behind it and the
// channel), and the thumb in each look it takes (normal, hot, disabled), each
// cut out of comctl32's own painting into a memory DC. They are made again at a
// move of the thumb after the trackbar's size, style or focus, the background
// behind it, or the system's colours, theme or settings changed; a paint copies
// them, and a move of the thumb shows only its old and new rectangles anew.
#pragma once
#include <windows.h>
#include <commctrl.h>

// One trackbar's parts and the frame last put together from them; it lives in the trackbar's subclass data.
struct TrackbarLook;

// Null when there is no memory for it.
TrackbarLook *CreateTrackbarLook();
void DestroyTrackbarLook(TrackbarLook *look);
// A question that comctl32's trackbar procedure answers itself, past the subclasses on the
// trackbar, none of which changes the answer: TBM_GETPOS, TBM_GETCHANNELRECT and the like.
LRESULT AskTrackbar(HWND trackbar, UINT message, WPARAM wParam, LPARAM lParam);
// The rectangle the trackbar answers for message: TBM_GETCHANNELRECT or TBM_GETTHUMBRECT.
RECT TrackbarRect(HWND trackbar, UINT message);
// After comctl32 took a WM_MOUSEMOVE or WM_MOUSELEAVE: it shows the thumb hot
// from a move over the thumb until the pointer moves off it or leaves.
void NotePointer(TrackbarLook *look, HWND trackbar, UINT message, LPARAM lParam);
// After comctl32 took WM_SETFOCUS or WM_KILLFOCUS: it frames the focused trackbar.
void NoteFocus(TrackbarLook *look, UINT message);
// Draws the trackbar into dc, clipped to what its paint updates, from the parts
// kept for it as it is now; false when there are none, and comctl32 is to paint.
bool PaintTrackbarFromParts(HWND trackbar, TrackbarLook *look, HDC dc);
// The thumb moved from before to after: both places are shown at once through
// the trackbar's own DC, from the parts, made first when they are stale, each
// place as comctl32 asked for its paint; they are left to the paint when the
// parts cannot be kept. Parts pay off over the thumb's moves: a resize changes
// them at every step, where comctl32 paints once for less than making them.
void ShowThumbMove(HWND trackbar, TrackbarLook *look, const RECT &before, const RECT &after);
// While a part is made, the custom draw of its trackbar's channel or thumb: true
// with *result when the part asks for something else than the paint on screen.
bool DrawsItemForPart(const NMCUSTOMDRAW &draw, LRESULT *result);
// The trackbar's theme changed: comctl32 paints it otherwise.
void ForgetTrackbarLook(TrackbarLook *look);
// The system's colours, theme or settings changed: every trackbar's parts are made again.
void ForgetTrackbarParts();
