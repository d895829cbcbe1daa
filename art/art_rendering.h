// The album-art view's picture as the view shows it: a rendering of the view's
// client size, made by the art worker and copied by every paint. A new one is
// asked for only when what the view shows can change: the art stream filled or
// released, its source, the debug label or the view's size changed, or the
// system's colours, theme or settings changed. Until it comes the view keeps
// showing what it showed; a view with no picture to decode is white at once.
// While a rendering is on its way the view holds the window property
// kArtPendingProperty. A picture that GDI+ failed on is not tried again until
// the stream changes. Owner: art_rendering.cpp; released when the view is destroyed.
#pragma once
#include <windows.h>

#include "common/art_pending_property.h"

// The view's paint into dc over its client rectangle.
void PaintKeptArt(HWND view, HDC dc, const RECT &client, int debugLabel);
// The worker posted a rendering.
void TakeReadyRendering(HWND view);
// The art stream was filled or released.
void ArtStreamChanged();
// The system's colours, theme or settings changed.
void ForgetArtRendering();
// Stops the worker and frees the rendering shown.
void ReleaseArtRendering(HWND view);
