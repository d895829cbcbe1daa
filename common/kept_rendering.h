// A rendering kept from one paint to the next: a bitmap and the inputs it was
// made from, compared as one value, byte for byte (so Inputs has no padding and
// is zeroed before it is filled). It is made again when asked for with other
// inputs or after it was forgotten, and released once, by its owner.
#pragma once
#include <windows.h>
#include <string.h>

#include <type_traits>

#include "common/kept_bitmap.h"

template <typename Inputs>
struct KeptRendering {
    static_assert(std::has_unique_object_representations_v<Inputs>, "inputs are compared byte for byte");
    KeptBitmap bitmap;
    Inputs madeFor;
    bool current;  // false: made again when next asked for
};

// True when kept holds the rendering of inputs.
template <typename Inputs>
bool RenderingShows(const KeptRendering<Inputs> &kept, const Inputs &inputs)
{
    return kept.current && memcmp(&kept.madeFor, &inputs, sizeof inputs) == 0;
}

// The memory DC holding the rendering of inputs, width x height, compatible
// with compatible. When kept holds another, render(dc, previous) draws it first
// inside a ScopedDCState, previous being the inputs of the rendering still in
// the bitmap (null when the bitmap holds none). Null, with nothing current,
// when the bitmap cannot be made.
template <typename Inputs, typename Render>
HDC KeepRendering(KeptRendering<Inputs> *kept, HDC compatible, int width, int height, const Inputs &inputs,
                  Render render)
{
    if (RenderingShows(*kept, inputs)) return kept->bitmap.dc;
    bool holdsPrevious = kept->current && kept->bitmap.width == width && kept->bitmap.height == height;
    kept->current = false;
    if (!SizeKeptBitmap(&kept->bitmap, compatible, width, height)) return nullptr;
    {
        ScopedDCState fresh(kept->bitmap.dc);
        render(kept->bitmap.dc, holdsPrevious ? &kept->madeFor : nullptr);
    }
    kept->madeFor = inputs;
    kept->current = true;
    return kept->bitmap.dc;
}

// What the rendering depends on beyond its inputs changed: it is made again when next asked for.
template <typename Inputs>
void ForgetRendering(KeptRendering<Inputs> *kept)
{
    kept->current = false;
}

template <typename Inputs>
void ReleaseRendering(KeptRendering<Inputs> *kept)
{
    ReleaseKeptBitmap(&kept->bitmap);
    kept->current = false;
}
