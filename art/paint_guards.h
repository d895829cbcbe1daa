// Scope guards for what the album-art view's paint makes: GDI+ objects and the
// pixel buffers of a picture prepared for drawing, released on every path, on the
// thread that made them.
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include <limits.h>
#include <stdint.h>

#include "art/area_average.h"

// A GDI+ object released by Release at scope end; out() is where a GdipCreate call puts it.
template <typename Object, typename Release>
class GdiplusOwned {
public:
    GdiplusOwned() = default;
    ~GdiplusOwned()
    {
        if (object_) Release()(object_);
    }
    Object *get() const { return object_; }
    Object **out() { return &object_; }
    GdiplusOwned(const GdiplusOwned &) = delete;
    GdiplusOwned &operator=(const GdiplusOwned &) = delete;

private:
    Object *object_ = nullptr;
};

struct DisposeGdiplusImage {
    void operator()(Gdiplus::GpImage *image) const { Gdiplus::DllExports::GdipDisposeImage(image); }
};
struct DeleteGdiplusGraphics {
    void operator()(Gdiplus::GpGraphics *graphics) const { Gdiplus::DllExports::GdipDeleteGraphics(graphics); }
};
struct DeleteGdiplusBrush {
    void operator()(Gdiplus::GpBrush *brush) const { Gdiplus::DllExports::GdipDeleteBrush(brush); }
};
struct DisposeGdiplusImageAttributes {
    void operator()(Gdiplus::GpImageAttributes *attributes) const
    {
        Gdiplus::DllExports::GdipDisposeImageAttributes(attributes);
    }
};

typedef GdiplusOwned<Gdiplus::GpBitmap, DisposeGdiplusImage> OwnedBitmap;
typedef GdiplusOwned<Gdiplus::GpGraphics, DeleteGdiplusGraphics> OwnedGraphics;
typedef GdiplusOwned<Gdiplus::GpSolidFill, DeleteGdiplusBrush> OwnedSolidFill;
typedef GdiplusOwned<Gdiplus::GpImageAttributes, DisposeGdiplusImageAttributes> OwnedImageAttributes;

const int kBytesPerPixel = 4;

// 32-bit pixels from the process heap, freed at scope end.
class PixelBuffer {
public:
    PixelBuffer() = default;
    ~PixelBuffer()
    {
        if (rows_.pixels) HeapFree(GetProcessHeap(), 0, rows_.pixels);
    }
    // Room for width × height pixels in place of any before; false when the heap has
    // none, or a row's bytes do not fit GDI+'s stride.
    bool Allocate(int width, int height)
    {
        uint64_t bytes = uint64_t(width) * uint64_t(height) * kBytesPerPixel;
        if (width <= 0 || height <= 0 || width > INT_MAX / kBytesPerPixel || bytes > SIZE_MAX) return false;
        void *block = HeapAlloc(GetProcessHeap(), 0, SIZE_T(bytes));
        if (!block) return false;
        if (rows_.pixels) HeapFree(GetProcessHeap(), 0, rows_.pixels);
        rows_ = PixelRows{static_cast<uint32_t *>(block), width, height};
        return true;
    }
    const PixelRows &rows() const { return rows_; }
    void Swap(PixelBuffer &other)
    {
        PixelRows kept = rows_;
        rows_ = other.rows_;
        other.rows_ = kept;
    }
    PixelBuffer(const PixelBuffer &) = delete;
    PixelBuffer &operator=(const PixelBuffer &) = delete;

private:
    PixelRows rows_ = {};
};
