// What the paint benchmarks share beside bench_support.h: a window that only
// copies a ready bitmap of its own size in WM_PAINT (the floor that every paint
// is set against), photographic cover pictures and the large ones kept between
// runs, GDI+ decoding and drawing a cover alone, whether the view has settled
// and on what, and the process's CPU time and peak memory. Header only, like
// bench_support.h.
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include <psapi.h>
#include <shlwapi.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/win32/bench_support.h"
#include "interface/host_interface.h"
#include "tests/support/pump.h"

const wchar_t kBlitClassName[] = L"VarnuBenchBlit";

// The window's ready picture lives in a memory DC kept in its user data.
inline LRESULT OnBlitPaint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HDC source = reinterpret_cast<HDC>(GetWindowLongPtrW(window, GWLP_USERDATA));
    BitBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
    EndPaint(window, &paint);
    return 0;
}

// Its timer, when one is set, repaints it whole at every tick, as the host's timer does the bar.
inline LRESULT CALLBACK BlitWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        return OnBlitPaint(window);
    case WM_TIMER:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A white picture of width x height in a memory DC of the screen's format; it stays for the process.
inline HDC ReadyPicture(int width, int height)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    SelectObject(memory, CreateCompatibleBitmap(screen, width, height));
    ReleaseDC(nullptr, screen);
    PatBlt(memory, 0, 0, width, height, WHITENESS);
    return memory;
}

// A child of the host window at its bottom left, above its other children,
// that copies a ready picture of its own size whenever it paints.
inline HWND CreateBlitWindow(int width, int height)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = BlitWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kBlitClassName;
    RegisterClassW(&windowClass);
    RECT host;
    GetClientRect(HostMainWindow(), &host);
    HWND window =
        CreateWindowExW(0, kBlitClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, host.bottom - height, width,
                        height, HostMainWindow(), nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(ReadyPicture(width, height)));
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HostPump(kBenchSettleMs);
    return window;
}

// One whole repaint through WM_PAINT, as a covering window going away causes it.
inline void RepaintWhole(HWND window)
{
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

// GDI+ for the benchmark's own pictures, kept until the process ends.
inline bool StartBenchGdiplus()
{
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
}

inline uint32_t NextNoise(uint32_t *state)
{
    *state = *state * 1664525u + 1013904223u;
    return *state >> 24;
}

// A gradient under noise, so that the picture is as heavy as a photograph, in
// the encoding of a MIME type ("image/jpeg", "image/png"). GDI+ must be started.
inline bool WriteNoisyPicture(const std::wstring &path, int width, int height, const wchar_t *mime)
{
    CLSID encoder;
    if (!FindEncoder(mime, &encoder)) return false;
    int stride = (width * 3 + 3) & ~3;
    std::vector<BYTE> pixels(static_cast<size_t>(stride) * height);
    uint32_t noise = 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE *pixel = &pixels[static_cast<size_t>(y) * stride + x * 3];
            uint32_t grain = NextNoise(&noise) & 63;  // in all three, so that it lands in the brightness
            pixel[0] = static_cast<BYTE>(96 + grain);
            pixel[1] = static_cast<BYTE>(32 + y * 128 / height + grain);
            pixel[2] = static_cast<BYTE>(32 + x * 128 / width + grain);
        }
    Gdiplus::GpBitmap *bitmap = nullptr;
    if (Gdiplus::DllExports::GdipCreateBitmapFromScan0(width, height, stride, PixelFormat24bppRGB, pixels.data(),
                                                       &bitmap) != Gdiplus::Ok)
        return false;
    bool saved = Gdiplus::DllExports::GdipSaveImageToFile(bitmap, path.c_str(), &encoder, nullptr) == Gdiplus::Ok;
    Gdiplus::DllExports::GdipDisposeImage(bitmap);
    return saved;
}

const int kPaddingPictureSide = 64;

// A small JPEG followed by noise up to size: decoders stop at the picture's end.
inline bool WritePaddedJpeg(const std::wstring &path, DWORD size)
{
    return WriteNoisyPicture(path, kPaddingPictureSide, kPaddingPictureSide, L"image/jpeg") &&
           PadFileTo(path, size, [] {
               static uint32_t noise = 7;
               return static_cast<uint8_t>(NextNoise(&noise));
           });
}

// The folder of a cover kept from one run to the next, large-covers\name
// beside the program: the large ones take long to write.
inline std::wstring KeptCoverFolder(const std::wstring &name)
{
    return KeptFolder(L"large-covers", name);
}

// A noisy square cover of side pixels as file in KeptCoverFolder(name), written
// when it is not there yet; answers the folder, empty when it cannot be written.
inline std::wstring KeptCover(const std::wstring &name, int side, const wchar_t *file, const wchar_t *mime)
{
    std::wstring folder = KeptCoverFolder(name);
    std::wstring picture = folder + L"\\" + file;
    if (GetFileAttributesW(picture.c_str()) != INVALID_FILE_ATTRIBUTES) return folder;
    return WriteNoisyPicture(picture, side, side, mime) ? folder : std::wstring();
}

// A memory stream holding bytes, which the caller releases; null when there is no memory.
inline IStream *StreamOfBytes(const std::vector<uint8_t> &bytes)
{
    IStream *stream = nullptr;
    if (CreateStreamOnHGlobal(nullptr, TRUE, &stream) != S_OK) return nullptr;
    stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
    return stream;
}

// GDI+ decoding the whole picture from the stream's first byte; null when it
// cannot. The caller disposes of the bitmap.
inline Gdiplus::GpBitmap *DecodeStream(IStream *stream)
{
    LARGE_INTEGER origin = {};
    stream->Seek(origin, STREAM_SEEK_SET, nullptr);
    Gdiplus::GpBitmap *bitmap = nullptr;
    return Gdiplus::DllExports::GdipCreateBitmapFromStream(stream, &bitmap) == Gdiplus::Ok ? bitmap : nullptr;
}

// What a paint of the view cannot do without: GDI+ decoding the whole picture
// from its stream and drawing it with high-quality interpolation into a bitmap
// of the view's size (the cover is square like the view, so it fills it).
inline void DecodeAndDraw(IStream *stream, HDC target, const RECT &view)
{
    using namespace Gdiplus::DllExports;
    Gdiplus::GpBitmap *bitmap = DecodeStream(stream);
    if (!bitmap) return;
    Gdiplus::GpGraphics *graphics = nullptr;
    if (GdipCreateFromHDC(target, &graphics) == Gdiplus::Ok) {
        GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeHighQualityBicubic);
        GdipDrawImageRectI(graphics, bitmap, 0, 0, view.right, view.bottom);
        GdipDeleteGraphics(graphics);
    }
    GdipDisposeImage(bitmap);
}

// Whether the view, freshly painted, shows something other than its white ground.
inline bool ViewShowsPicture()
{
    COLORREF centre = ArtCentre();
    return centre != RGB(255, 255, 255) && centre != CLR_INVALID;
}

// The colour at the middle of the view as its last paint left it, without painting it again.
inline COLORREF ViewCentreAsPainted()
{
    HWND view = ArtViewWindow();
    RECT client;
    GetClientRect(view, &client);
    HDC dc = GetDC(view);
    COLORREF colour = GetPixel(dc, client.right / 2, client.bottom / 2);
    ReleaseDC(view, dc);
    return colour;
}

// The view has nothing left to do: nothing queued, no rendering on its way, no paint waiting.
inline bool ViewSettled()
{
    return QueueIdle() && !GetUpdateRect(ArtViewWindow(), nullptr, FALSE);
}

inline bool ViewSettledOnPicture()
{
    COLORREF centre = ViewSettled() ? ViewCentreAsPainted() : CLR_INVALID;
    return centre != RGB(255, 255, 255) && centre != CLR_INVALID;
}

inline bool ViewSettledWhite()
{
    return ViewSettled() && ViewCentreAsPainted() == RGB(255, 255, 255);
}

// Plays a track from folder; false when the view then stays white, its folder.jpg not shown.
inline bool ShowFolderPicture(const std::wstring &folder)
{
    return PlayTrackIn(folder) && ViewShowsPicture();
}

// The first line of a small text file; empty when it cannot be read. Linux's
// /proc files report no size, so ReadFileBytes would read nothing of them.
inline std::string FirstLineOf(const std::wstring &path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::string();
    char text[256] = {};
    DWORD read = 0;
    ReadFile(file, text, sizeof text - 1, &read, nullptr);
    CloseHandle(file);
    return std::string(text, strcspn(text, "\n"));
}

// Each subfolder of folder whose name is a number.
inline std::vector<std::wstring> NumberedFolders(const std::wstring &folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return names;
    do
        if (found.cFileName[0] >= L'0' && found.cFileName[0] <= L'9') names.push_back(found.cFileName);
    while (FindNextFileW(find, &found));
    FindClose(find);
    return names;
}

// Under Wine, this process's folder in Linux's /proc: the wineserver opens
// files, so /proc/self would be its own. Wine names a process after its
// program, cut to the 15 characters a Linux task name holds. Empty elsewhere.
inline std::wstring LinuxProcessFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring program = PathFindFileNameW(path);
    std::string name(program.begin(), program.end());
    name.resize(std::min<size_t>(name.size(), 15));
    for (const std::wstring &pid : NumberedFolders(L"Z:\\proc")) {
        std::wstring folder = L"Z:\\proc\\" + pid;
        if (FirstLineOf(folder + L"\\comm") == name) return folder;
    }
    return std::wstring();
}

// CPU time of the whole process so far. Under Wine every thread's scheduler
// statistics give nanoseconds, where GetProcessTimes counts whole clock ticks,
// too coarse for a player that uses a tenth of a percent of a core; elsewhere
// GetProcessTimes.
inline double ProcessCpuMilliseconds()
{
    static const std::wstring process = LinuxProcessFolder();
    if (!process.empty()) {
        double nanoseconds = 0;
        for (const std::wstring &task : NumberedFolders(process + L"\\task"))
            nanoseconds += strtod(FirstLineOf(process + L"\\task\\" + task + L"\\schedstat").c_str(), nullptr);
        if (nanoseconds > 0) return nanoseconds / 1e6;
    }
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    ULARGE_INTEGER k = {{kernel.dwLowDateTime, kernel.dwHighDateTime}};
    ULARGE_INTEGER u = {{user.dwLowDateTime, user.dwHighDateTime}};
    return static_cast<double>(k.QuadPart + u.QuadPart) / 10000.0;
}

// The most memory the process has held at once so far (its peak working set).
inline double PeakMemoryMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}
