#include "common/dib_section.h"
#include "host/host.h"

// The few flat GDI+ entries a PNG capture needs.
extern "C" {
// GDI+ reads this structure by its layout, so field order and sizes must stay as they are.
struct GdiplusStartupInput {
    UINT32 version;
    void *debugCallback;
    BOOL suppressBackgroundThread;
    BOOL suppressExternalCodecs;
};
int WINAPI GdiplusStartup(ULONG_PTR *token, const GdiplusStartupInput *input, void *output);
void WINAPI GdiplusShutdown(ULONG_PTR token);
int WINAPI GdipCreateBitmapFromHBITMAP(HBITMAP bitmap, HPALETTE palette, void **image);
int WINAPI GdipSaveImageToFile(void *image, const WCHAR *path, const CLSID *encoder, const void *parameters);
int WINAPI GdipDisposeImage(void *image);
}

static const int kGdiplusOk = 0;
static const CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

static bool SaveBitmapAsPng(HBITMAP bitmap, const wchar_t *pngPath)
{
    GdiplusStartupInput input = {1, nullptr, FALSE, FALSE};
    ULONG_PTR token = 0;
    if (GdiplusStartup(&token, &input, nullptr) != kGdiplusOk) return false;
    void *image = nullptr;
    bool saved = false;
    if (GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &image) == kGdiplusOk) {
        saved = GdipSaveImageToFile(image, pngPath, &kPngEncoder, nullptr) == kGdiplusOk;
        // The image must be disposed of before GdiplusShutdown, after which no GDI+ call may be
        // made.
        GdipDisposeImage(image);
    }
    GdiplusShutdown(token);
    return saved;
}

HBITMAP HostCaptureScreen(const RECT &rect)
{
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    if (!screen) return nullptr;
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = memory ? CreateTopDownDib(screen, width, height, 24) : nullptr;
    if (bitmap) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
        SelectObject(memory, previous);
    }
    if (memory) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

bool HostSaveScreenshot(HWND window, const wchar_t *pngPath)
{
    RECT rect;
    return GetWindowRect(window, &rect) && HostSaveScreenArea(rect, pngPath);
}

bool HostSaveScreenArea(const RECT &rect, const wchar_t *pngPath)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top) return false;
    HBITMAP bitmap = HostCaptureScreen(rect);
    if (!bitmap) return false;
    bool saved = SaveBitmapAsPng(bitmap, pngPath);
    DeleteObject(bitmap);
    return saved;
}
