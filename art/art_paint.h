// The album-art view's paint: white, the picture decoded by GDI+, turned
// upright, fitted and centred, and with the debug setting the label of its
// source. On the art worker, or on the player's thread when the view renders
// without it; every GDI+ object is made and released on the calling thread.
#pragma once
#include <windows.h>
#include <objidl.h>

#include "art/upright_picture.h"

// What GDI+ made of a picture's bytes.
enum PictureVerdict {
    kPictureUntried,
    kPictureShown,
    kPictureUndecodable,  // no stream, no bitmap from it, or no size: white, no label
    kPictureUndrawable,   // a bitmap that GDI+ failed to draw: white, and the label
};

// A picture that has not failed before is decoded.
inline bool PictureMayDecode(PictureVerdict known)
{
    return known == kPictureUntried || known == kPictureShown;
}

// What besides the picture the view's paint shows.
struct ArtLook {
    DWORD source;    // the picture's origin, for the label
    int debugLabel;  // non-zero: the label is drawn
};

// Paints the view's client rectangle into dc with the picture in stream (none:
// white) and answers what GDI+ made of it. A known verdict of undecodable or
// undrawable skips the step that failed before and paints what that failure left.
PictureVerdict PaintArtView(HDC dc, const RECT &client, IStream *stream, const ArtLook &look, PictureVerdict known);
// The same with the picture decoded already (null: it did not decode).
PictureVerdict PaintDecodedArt(HDC dc, const RECT &client, const DecodedPicture *decoded, const ArtLook &look,
                               PictureVerdict known);
// The same paint from a small copy of a picture that was shown.
void PaintArtFromCopy(HDC dc, const RECT &client, const SmallCopy &copy, const ArtLook &look);
