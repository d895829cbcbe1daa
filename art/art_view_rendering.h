// The album-art view's picture as the view shows it: a rendering of the view's
// client size, made by the art worker and copied by every paint. A new one is
// asked for only when what the view shows can change: a new picture, its
// source, the debug label or the view's size, or the system's colours, theme or
// settings. Until it comes the view keeps showing what it showed; a view with
// no picture to decode is white at once. While a rendering is on its way the
// view holds the window property kArtPendingProperty. A picture that GDI+ failed
// on is not tried again; one that does not decode at all is reported to the bar.
// Player's thread only.
#pragma once
#include <windows.h>

#include "art/art_view_state.h"
#include "common/art_pending_property.h"

// The view's paint into dc over its client rectangle.
void PaintArtViewRendering(ArtViewState *state, HDC dc, const RECT &client);
// The worker posted a rendering.
void TakeReadyRendering(ArtViewState *state);
// The picture was set or cleared.
void RenderNewPicture(ArtViewState *state);
// The system's colours, theme or settings changed.
void RenderNewLook(ArtViewState *state);
// Stops the worker and frees the rendering shown.
void ReleaseArtViewRendering(ArtViewState *state);
