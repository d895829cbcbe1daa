// Scope guards that keep early returns free of GDI and handle leaks.
#pragma once
#include <windows.h>

// Selects object into dc and selects the previous object back at scope end.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~ScopedSelect()
    {
        if (previous_) SelectObject(dc_, previous_);
    }
    ScopedSelect(const ScopedSelect &) = delete;
    ScopedSelect &operator=(const ScopedSelect &) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Deletes a GDI object (pen, brush, bitmap, font) at scope end; moved, it changes owner.
class OwnedGdiObject {
public:
    explicit OwnedGdiObject(HGDIOBJ object = nullptr) : object_(object) {}
    ~OwnedGdiObject() { reset(nullptr); }
    HGDIOBJ get() const { return object_; }
    void reset(HGDIOBJ object)
    {
        if (object_) DeleteObject(object_);
        object_ = object;
    }
    // Gives the object up to a caller that deletes it.
    HGDIOBJ release()
    {
        HGDIOBJ object = object_;
        object_ = nullptr;
        return object;
    }
    OwnedGdiObject(OwnedGdiObject &&other) noexcept : object_(other.release()) {}
    OwnedGdiObject &operator=(OwnedGdiObject &&other) noexcept
    {
        if (this != &other) reset(other.release());
        return *this;
    }
    OwnedGdiObject(const OwnedGdiObject &) = delete;
    OwnedGdiObject &operator=(const OwnedGdiObject &) = delete;

private:
    HGDIOBJ object_;
};

// A memory DC compatible with another, deleted at scope end.
class MemoryDC {
public:
    explicit MemoryDC(HDC compatible) : dc_(CreateCompatibleDC(compatible)) {}
    ~MemoryDC()
    {
        if (dc_) DeleteDC(dc_);
    }
    HDC get() const { return dc_; }
    MemoryDC(const MemoryDC &) = delete;
    MemoryDC &operator=(const MemoryDC &) = delete;

private:
    HDC dc_;
};

// A window's DC from GetDC (null: the screen), released at scope end.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDC()
    {
        if (dc_) ReleaseDC(window_, dc_);
    }
    HDC get() const { return dc_; }
    WindowDC(const WindowDC &) = delete;
    WindowDC &operator=(const WindowDC &) = delete;

private:
    HWND window_;
    HDC dc_;
};

// A kernel handle closed at scope end; INVALID_HANDLE_VALUE and null hold nothing.
class OwnedHandle {
public:
    explicit OwnedHandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    ~OwnedHandle()
    {
        if (handle_) CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }
    OwnedHandle(const OwnedHandle &) = delete;
    OwnedHandle &operator=(const OwnedHandle &) = delete;

private:
    HANDLE handle_;
};

// A directory search from FindFirstFileW, its first match in found, closed at scope end.
class FileSearch {
public:
    FileSearch(const wchar_t *pattern, WIN32_FIND_DATAW *found) : search_(FindFirstFileW(pattern, found)) {}
    ~FileSearch()
    {
        if (search_ != INVALID_HANDLE_VALUE) FindClose(search_);
    }
    bool found() const { return search_ != INVALID_HANDLE_VALUE; }
    // The search's next match in found; false at its end.
    bool next(WIN32_FIND_DATAW *found) { return FindNextFileW(search_, found) != FALSE; }
    FileSearch(const FileSearch &) = delete;
    FileSearch &operator=(const FileSearch &) = delete;

private:
    HANDLE search_;
};

// A memory DC with a bitmap of the given size compatible with another DC selected
// into it, both gone at scope end; ready() is false when either could not be made.
class OffscreenBitmap {
public:
    OffscreenBitmap(HDC compatible, int width, int height)
        : memory_(compatible),
          bitmap_(CreateCompatibleBitmap(compatible, width, height)),
          select_(memory_.get(), memory_.get() ? bitmap_.get() : nullptr)
    {
    }
    bool ready() const { return memory_.get() && bitmap_.get(); }
    HDC dc() const { return memory_.get(); }
    OffscreenBitmap(const OffscreenBitmap &) = delete;
    OffscreenBitmap &operator=(const OffscreenBitmap &) = delete;

private:
    MemoryDC memory_;
    OwnedGdiObject bitmap_;
    ScopedSelect select_;
};

// Saves dc's state and restores it at scope end.
class ScopedDCState {
public:
    explicit ScopedDCState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~ScopedDCState()
    {
        if (saved_) RestoreDC(dc_, saved_);
    }
    ScopedDCState(const ScopedDCState &) = delete;
    ScopedDCState &operator=(const ScopedDCState &) = delete;

private:
    HDC dc_;
    int saved_;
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
