// The one thread that makes the album-art view's renderings, and the only
// thread boundary of the album art: it decodes the picture with GDI+ and draws
// the view's rendering into a 32-bit DIB section, which it hands to the view, so
// that the player's thread only copies pixels. Requests and renderings are
// values that own their stream and bitmap, moved across; only a posted message
// goes up. The newest request wins and one rendering is made at a time. With
// each decode it keeps a small copy of the picture, from which a new size of the
// same picture is drawn first. Every GDI+ object it makes stays on it. Owner of
// its state: art_worker.cpp. The functions below are called on the player's
// thread (the view's); the worker is started with the first request and stopped
// when the view is destroyed or the plug-in ends.
#pragma once
#include <windows.h>
#include <objidl.h>

#include <memory>

#include "art/art_paint.h"
#include "art/folder_picture.h"
#include "art/memory_stream.h"
#include "common/win32_scope.h"

// What a rendering is made from and for, compared as one value (no padding).
struct RenderingInputs {
    int width, height;
    DWORD source;
    int debugLabel;
    unsigned pictureGeneration;  // which picture of the view
    unsigned lookGeneration;     // counts the changes of the system's colours, theme or settings
};

// The picture is in the stream or, when that is none, the first of the folder's that decodes.
struct ArtRequest {
    RenderingInputs inputs = {};
    OwnedStream stream;  // a clone of the view's, for the worker alone
    PictureVerdict known = kPictureUntried;
    FolderSearch folderSearch = {};
};

struct ArtRendering {
    RenderingInputs inputs;
    OwnedGdiObject bitmap;  // inputs' size; none when it could not be made
    PictureVerdict verdict;
    bool exact;        // false: drawn from the small copy, the exact rendering follows
    OwnedStream read;  // the bytes of the picture the worker found in the folder, for the view to keep; or none
};

// Posted to the view when a rendering is ready to be taken.
const UINT kArtRenderingReady = WM_APP + 0x41;

// Queues the request in place of any the worker has not begun, starting the
// worker on its first request; true when the worker took it (it is then moved
// from). False, with the request left as it was, when the worker cannot be
// started or the request cannot be queued.
bool AskArtWorker(HWND view, ArtRequest *request);
// The newest rendering ready, or none.
std::unique_ptr<ArtRendering> TakeArtRendering();
// Makes the rendering a request asks for, on the calling thread, without the small copy; none when out of memory.
std::unique_ptr<ArtRendering> RenderArtRequest(const ArtRequest &request);
// Waits for a rendering already begun, at most kStopWaitMs, then ends the worker
// and frees what it held. A worker still reading then is left behind: the DLL
// stays loaded, and the worker frees what it holds and ends when its read returns.
void StopArtWorker();
// True while a worker left behind runs: GDI+ must not shut down under it.
bool ArtWorkersLeftRunning();
