// What one album-art view keeps: its windows, the picture it shows and the
// rendering made of it. Held in the view's subclass reference data, made when
// the subclass is installed and freed at WM_NCDESTROY; player's thread only.
#pragma once
#include <windows.h>

#include "art/art_paint.h"
#include "art/art_picture.h"
#include "art/art_worker.h"
#include "common/kept_bitmap.h"

struct ArtViewState {
    HWND view, bar;  // the bar gets the view's clicks and its undecodable pictures
    int debugLabel;
    bool withoutWorker;

    ArtPicture picture;
    unsigned pictureGeneration = 1;            // counts the pictures set, cleared or released
    unsigned lookGeneration = 1;               // counts the changes of the system's colours, theme or settings
    PictureVerdict verdict = kPictureUntried;  // what GDI+ made of the picture

    // The rendering the view shows, and what it was made for.
    KeptBitmap shown;
    RenderingInputs shownFor = {};
    // The rendering asked for last, until it arrives exactly.
    RenderingInputs asked = {};
    bool askPending = false;
    // A rendering whose bitmap could not be made is not asked for again.
    RenderingInputs failed = {};
    bool failedKnown = false;
};
