// Scope guards that keep early returns in paint code free of GDI leaks.
#pragma once
#include <windows.h>

// Selects object into dc and selects the previous object back at scope end.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~ScopedSelect() { if (previous_) SelectObject(dc_, previous_); }
    ScopedSelect(const ScopedSelect &) = delete;
    ScopedSelect &operator=(const ScopedSelect &) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Deletes a GDI object (pen, brush, bitmap, font) at scope end.
class OwnedGdiObject {
public:
    explicit OwnedGdiObject(HGDIOBJ object) : object_(object) {}
    ~OwnedGdiObject() { if (object_) DeleteObject(object_); }
    HGDIOBJ get() const { return object_; }
    OwnedGdiObject(const OwnedGdiObject &) = delete;
    OwnedGdiObject &operator=(const OwnedGdiObject &) = delete;

private:
    HGDIOBJ object_;
};

// A memory DC compatible with another, deleted at scope end.
class MemoryDC {
public:
    explicit MemoryDC(HDC compatible) : dc_(CreateCompatibleDC(compatible)) {}
    ~MemoryDC() { if (dc_) DeleteDC(dc_); }
    HDC get() const { return dc_; }
    MemoryDC(const MemoryDC &) = delete;
    MemoryDC &operator=(const MemoryDC &) = delete;

private:
    HDC dc_;
};

// BeginPaint in the constructor, EndPaint in the destructor.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    ~PaintScope() { EndPaint(window_, &paint_); }
    HDC dc() const { return dc_; }
    PaintScope(const PaintScope &) = delete;
    PaintScope &operator=(const PaintScope &) = delete;

private:
    HWND window_;
    PAINTSTRUCT paint_;
    HDC dc_;
};
