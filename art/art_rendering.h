// The album-art view's picture as its paint makes it, kept in one bitmap of the
// view's client size and copied by every paint. It is made again only when what
// the view shows can change: ArtStream filled or released, ArtSource, the debug
// label or the view's size changed, or the system's colours, theme or settings
// changed. A picture that GDI+ failed on is not tried again until ArtStream
// changes. Owner: art_rendering.cpp; released when the view is destroyed.
#pragma once
#include <windows.h>

// The view's paint into dc over its client rectangle, from the kept rendering.
void PaintKeptArt(HDC dc, const RECT &client, int debugLabel);
// ArtStream was filled or released.
void ArtStreamChanged();
// The system's colours, theme or settings changed.
void ForgetArtRendering();
void ReleaseArtRendering();
