#include "common/kept_bitmap.h"

bool SizeKeptBitmap(KeptBitmap *kept, HDC compatible, int width, int height)
{
    if (kept->bitmap && kept->width == width && kept->height == height) return true;
    ReleaseKeptBitmap(kept);
    kept->dc = CreateCompatibleDC(compatible);
    // Made from compatible, not from the new memory DC, whose initial 1x1 monochrome bitmap would
    // give a monochrome result.
    kept->bitmap = kept->dc ? CreateCompatibleBitmap(compatible, width, height) : nullptr;
    if (!kept->bitmap) {
        ReleaseKeptBitmap(kept);
        return false;
    }
    kept->previous = SelectObject(kept->dc, kept->bitmap);
    kept->width = width;
    kept->height = height;
    return true;
}

bool HoldKeptBitmap(KeptBitmap *kept, HBITMAP bitmap, int width, int height)
{
    ReleaseKeptBitmap(kept);
    kept->dc = CreateCompatibleDC(nullptr);
    if (!kept->dc) {
        DeleteObject(bitmap);
        return false;
    }
    kept->bitmap = bitmap;
    kept->previous = SelectObject(kept->dc, bitmap);
    kept->width = width;
    kept->height = height;
    return true;
}

void ReleaseKeptBitmap(KeptBitmap *kept)
{
    // The bitmap must leave the DC before it is deleted, because GDI does not delete a selected
    // bitmap.
    if (kept->previous) SelectObject(kept->dc, kept->previous);
    if (kept->bitmap) DeleteObject(kept->bitmap);
    if (kept->dc) DeleteDC(kept->dc);
    *kept = KeptBitmap();
}
