// GDI+ started once and shut down once, however often either is asked for.
// There is no destructor: a DLL must not shut GDI+ down from its detach, under
// the loader lock, so whoever starts it ends it.
#pragma once
#include <windows.h>
#include <gdiplus.h>

class GdiplusSession {
public:
    GdiplusSession() = default;
    GdiplusSession(const GdiplusSession &) = delete;
    GdiplusSession &operator=(const GdiplusSession &) = delete;

    void Start()
    {
        if (token_) return;
        Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
    }
    void End()
    {
        if (token_) Gdiplus::GdiplusShutdown(token_);
        token_ = 0;
    }

private:
    ULONG_PTR token_ = 0;
};
