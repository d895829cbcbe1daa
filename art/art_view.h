// The album-art view: shows the picture it is given, fitted and centred, from a
// rendering the art worker makes, and passes its mouse input on to the bar and
// the host window. Player's thread only. Owner of ArtView: art_view.cpp; it is
// made with the bar and goes stale when the bar is destroyed. The view's own
// state (its picture and rendering) lives in its subclass's reference data and
// goes with the window.
#pragma once
#include <windows.h>

#include "art/art_picture.h"
#include "art/art_view_report.h"

extern HWND ArtView;

// Makes ArtView inside the art frame, subclassed; frame's parent, the bar, gets
// its mouse messages. debugLabel labels each picture with its source.
HWND CreateArtView(HWND frame, HINSTANCE instance, int debugLabel);
// The picture the view shows from now on, in place of the one before; the view
// is repainted. Answers the picture's generation, which no other picture of the
// view shares; 0 for a view without its subclass.
unsigned SetArtViewPicture(HWND view, ArtPicture &&picture);
// The view shows no picture; it is repainted when next invalidated.
void ClearArtViewPicture(HWND view);
// The system's colours, theme or settings changed: the rendering is made again.
void ForgetArtViewRendering(HWND view);
// The view makes its renderings on the player's thread, as it does when the
// worker cannot be started or take a request: a seam for the tests.
void RenderArtViewWithoutWorker(HWND view);
