// The one thread that makes the album-art view's renderings: it decodes the
// picture with GDI+ and draws the view's rendering into a 32-bit DIB section,
// which it hands to the view, so that the player's thread only copies pixels.
// The newest request wins and one rendering is made at a time. With each
// decode it keeps a small copy of the picture, from which a new size of the
// same picture is drawn first. Every GDI+ object it makes stays on it.
// Owner: the album-art view's rendering (art_rendering.cpp), which starts it with
// its first request and stops it when the view is destroyed or the plug-in ends.
#pragma once
#include <windows.h>
#include <objidl.h>

#include "art/art_paint.h"
#include "art/picture_file.h"

// What a rendering is made from and for, compared as one value (no padding).
struct RenderingInputs {
    int width, height;
    DWORD source;
    int debugLabel;
    unsigned streamGeneration;  // which picture: counts the changes of the art stream
    unsigned lookGeneration;    // counts the changes of the system's colours, theme or settings
};

// The picture is in the stream or, when that is null, in the file the worker reads.
struct ArtRequest {
    RenderingInputs inputs;
    IStream *stream;  // a reference of the request's own, released with it
    PictureVerdict known;
    wchar_t file[kPictureFileNameCapacity];
};

struct ArtRendering {
    RenderingInputs inputs;
    HBITMAP bitmap;  // inputs' size; null when it could not be made
    PictureVerdict verdict;
    bool exact;     // false: drawn from the small copy, the exact rendering follows
    IStream *read;  // the bytes the worker read of the request's file, for the view to keep; or null
};

// Posted to the view when a rendering is ready to be taken.
const UINT kArtRenderingReady = WM_APP + 0x41;

// Queues request in place of any the worker has not begun, starting the worker
// on its first request; the request (and its stream) then belongs to the worker.
// False when the worker cannot be started or the request cannot be kept.
bool AskArtWorker(HWND view, const ArtRequest &request);
// The newest rendering ready, or null; the caller frees it.
ArtRendering *TakeArtRendering();
void FreeArtRendering(ArtRendering *rendering);
// Makes the rendering a request asks for, on the calling thread, without the small copy.
ArtRendering *RenderArtRequest(const ArtRequest &request);
// Waits for a rendering already begun, then ends the worker and frees what it held.
void StopArtWorker();
