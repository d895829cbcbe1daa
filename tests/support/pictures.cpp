/*
 * Writes and reads picture files through GDI+'s flat functions, so each bitmap and graphics object
 * is released by hand. Writing fills a bitmap with one colour and hands it to the encoder found
 * for the MIME type; reading goes through an HBITMAP to the same pixel form as screen captures.
 */
#include "tests/support/pictures.h"

#include <windows.h>
#include <gdiplus.h>

#include <vector>

using namespace Gdiplus::DllExports;

// Kept started: the programs end with ExitProcess, pictures made up to the end.
static void StartGdiplus()
{
    static ULONG_PTR token;
    // The token doubles as the started flag: it is 0 until a startup succeeds.
    if (token) return;
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
}

bool FindEncoder(const wchar_t *mime, CLSID *clsid)
{
    StartGdiplus();
    UINT count = 0, size = 0;
    if (GdipGetImageEncodersSize(&count, &size) != Gdiplus::Ok) return false;
    // Sized in bytes rather than entries, since the strings that the entries point to lie in the
    // same block; it must outlive the loop.
    std::vector<BYTE> buffer(size);
    auto *codecs = reinterpret_cast<Gdiplus::ImageCodecInfo *>(buffer.data());
    if (GdipGetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i)
        if (wcscmp(codecs[i].MimeType, mime) == 0) {
            *clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

bool WriteSolidPicture(const std::wstring &path, int width, int height, COLORREF colour, const wchar_t *mime)
{
    CLSID encoder;
    // This also starts GDI+, so it has to come before the bitmap calls.
    if (!FindEncoder(mime, &encoder)) return false;
    Gdiplus::GpBitmap *bitmap = nullptr;
    if (GdipCreateBitmapFromScan0(width, height, 0, PixelFormat24bppRGB, nullptr, &bitmap) != Gdiplus::Ok) return false;
    Gdiplus::GpGraphics *graphics = nullptr;
    GdipGetImageGraphicsContext(bitmap, &graphics);
    // COLORREF keeps red in the low byte and ARGB keeps blue there: RGB(255, 0, 0) is 0x000000FF
    // and becomes 0xFFFF0000.
    Gdiplus::ARGB argb = 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    GdipGraphicsClear(graphics, argb);
    GdipDeleteGraphics(graphics);
    bool saved = GdipSaveImageToFile(bitmap, path.c_str(), &encoder, nullptr) == Gdiplus::Ok;
    GdipDisposeImage(bitmap);
    return saved;
}

ScreenImage ReadPictureFile(const std::wstring &path)
{
    StartGdiplus();
    ScreenImage image;
    Gdiplus::GpBitmap *bitmap = nullptr;
    if (GdipCreateBitmapFromFile(path.c_str(), &bitmap) != Gdiplus::Ok) return image;
    HBITMAP gdiBitmap = nullptr;
    // Transparent pixels are blended onto opaque white.
    if (GdipCreateHBITMAPFromBitmap(bitmap, &gdiBitmap, 0xFFFFFFFF) == Gdiplus::Ok) {
        HDC screen = GetDC(nullptr);
        image = BitmapImage(screen, gdiBitmap);
        ReleaseDC(nullptr, screen);
        DeleteObject(gdiBitmap);
    }
    GdipDisposeImage(bitmap);
    return image;
}
