// The album-art view's paint: white, ArtStream's picture decoded by GDI+,
// turned upright, fitted and centred, and with the debug setting the label of
// its source.
#pragma once
#include <windows.h>

// What GDI+ made of the picture in ArtStream.
enum PictureVerdict {
    kPictureUntried,
    kPictureShown,
    kPictureUndecodable,  // no stream, no bitmap from it, or no size: white, no label
    kPictureUndrawable,   // a bitmap that GDI+ failed to draw: white, and the label
};

// Paints the view's client rectangle into dc and answers what GDI+ made of the
// picture. A known verdict of undecodable or undrawable skips the step that
// failed before and paints what that failure left.
PictureVerdict PaintArtView(HDC dc, const RECT &client, int debugLabel, PictureVerdict known);
