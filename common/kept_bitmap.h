// A bitmap kept from one paint to the next, selected into a memory DC of its
// own. It is drawn into only inside a ScopedDCState, so that every drawing
// starts from the state of a new memory DC, as the paint it stands for did.
#pragma once
#include <windows.h>

#include "common/win32_scope.h"

struct KeptBitmap {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    int width = 0, height = 0;
};

// Gives kept a width x height bitmap compatible with compatible; one of that
// size already there is kept with what it holds. False, with nothing kept, when
// either the DC or the bitmap cannot be made.
bool SizeKeptBitmap(KeptBitmap *kept, HDC compatible, int width, int height);
void ReleaseKeptBitmap(KeptBitmap *kept);
// Gives kept a bitmap made elsewhere, width x height, in place of any before,
// selected into a memory DC compatible with the screen; kept then owns it. False,
// with nothing kept and bitmap deleted, when the DC cannot be made.
bool HoldKeptBitmap(KeptBitmap *kept, HBITMAP bitmap, int width, int height);
