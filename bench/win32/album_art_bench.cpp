// The album art of a folder picture: the resolver that a new track starts,
// against one plain read of the same file, and one paint of the view (decode and
// draw), against decoding the same bytes alone.
#include "bench/win32/bench_support.h"

#include <gdiplus.h>

#include <vector>

using namespace Gdiplus::DllExports;

const INT_PTR kEventNewTrack = 2;
const COLORREF kWhite = RGB(255, 255, 255);
const int kPaddingPictureSide = 64;

struct ResolveCase {
    const wchar_t *folder;
    const char *label;
    DWORD fileBytes;
    int runs;
};

const ResolveCase kResolveCases[] = {
    {L"resolve-100k", "100 KB", 100 * 1024, 1000},
    {L"resolve-5m", "5 MB", 5 * 1024 * 1024, 100},
};

struct PaintCase {
    const wchar_t *folder;
    int side;
    int runs;
};

const PaintCase kPaintCases[] = {
    {L"paint-500", 500, 25},
    {L"paint-3000", 3000, 5},
};

static uint32_t NextNoise(uint32_t *state)
{
    *state = *state * 1664525u + 1013904223u;
    return *state >> 24;
}

// A square gradient under noise, so that the JPEG is as heavy as a photograph.
static bool WriteNoisyJpeg(const std::wstring &path, int side)
{
    CLSID jpeg;
    if (!FindEncoder(L"image/jpeg", &jpeg)) return false;
    int stride = (side * 3 + 3) & ~3;
    std::vector<BYTE> pixels(static_cast<size_t>(stride) * side);
    uint32_t noise = 1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            BYTE *pixel = &pixels[static_cast<size_t>(y) * stride + x * 3];
            uint32_t grain = NextNoise(&noise) & 63;  // in all three, so that it lands in the brightness
            pixel[0] = static_cast<BYTE>(96 + grain);
            pixel[1] = static_cast<BYTE>(32 + y * 128 / side + grain);
            pixel[2] = static_cast<BYTE>(32 + x * 128 / side + grain);
        }
    Gdiplus::GpBitmap *bitmap = nullptr;
    if (GdipCreateBitmapFromScan0(side, side, stride, PixelFormat24bppRGB, pixels.data(), &bitmap) != Gdiplus::Ok)
        return false;
    bool saved = GdipSaveImageToFile(bitmap, path.c_str(), &jpeg, nullptr) == Gdiplus::Ok;
    GdipDisposeImage(bitmap);
    return saved;
}

// A small JPEG followed by noise up to size: decoders stop at the picture's end.
static bool WritePaddedJpeg(const std::wstring &path, DWORD size)
{
    if (!WriteNoisyJpeg(path, kPaddingPictureSide)) return false;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD current = GetFileSize(file, nullptr);
    std::vector<BYTE> padding(size > current ? size - current : 0);
    uint32_t noise = 7;
    for (BYTE &b : padding) b = static_cast<BYTE>(NextNoise(&noise));
    SetFilePointer(file, 0, nullptr, FILE_END);
    DWORD written = 0;
    bool complete = WriteFile(file, padding.data(), static_cast<DWORD>(padding.size()), &written, nullptr) &&
                    written == padding.size();
    CloseHandle(file);
    return complete;
}

// Plays a track from folder; false when the view then stays white, its folder.jpg not shown.
static bool ShowFolderPicture(const std::wstring &folder)
{
    if (!PlayTrackIn(folder)) return false;
    COLORREF centre = ArtCentre();
    return centre != kWhite && centre != CLR_INVALID;
}

static bool MeasureResolve(const ResolveCase &c)
{
    std::wstring folder = TempFolder(c.folder);
    std::wstring picture = folder + L"\\folder.jpg";
    if (!WritePaddedJpeg(picture, c.fileBytes) || !ShowFolderPicture(folder)) return false;
    std::vector<double> times = MicrosecondsPerRun(c.runs, {
        [&] { ReadFileBytes(picture); },
        [] { HostSendPluginEvent(kEventNewTrack, 0, nullptr); },
    });
    HostPump(kBenchSettleMs);
    char label[80];
    snprintf(label, sizeof label, "baseline: CreateFileW + ReadFile, %s", c.label);
    PrintBaseline(label, times[0]);
    snprintf(label, sizeof label, "resolver (event 2), %s", c.label);
    PrintAgainstBaseline(label, times[1], times[0]);
    return true;
}

// Decoding alone, from a stream of the same bytes: GDI+ decodes the whole
// picture when it makes the bitmap.
static void Decode(IStream *stream)
{
    LARGE_INTEGER origin = {};
    stream->Seek(origin, STREAM_SEEK_SET, nullptr);
    Gdiplus::GpBitmap *bitmap = nullptr;
    if (GdipCreateBitmapFromStream(stream, &bitmap) == Gdiplus::Ok) GdipDisposeImage(bitmap);
}

static bool MeasurePaint(const PaintCase &c)
{
    std::wstring folder = TempFolder(c.folder);
    std::wstring picture = folder + L"\\folder.jpg";
    if (!WriteNoisyJpeg(picture, c.side) || !ShowFolderPicture(folder)) return false;
    std::vector<BYTE> bytes = ReadFileBytes(picture);
    IStream *stream = nullptr;
    if (CreateStreamOnHGlobal(nullptr, TRUE, &stream) != S_OK) return false;
    stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
    HWND view = ArtViewWindow();
    std::vector<double> times = MicrosecondsPerRun(c.runs, {
        [&] { Decode(stream); },
        [&] {
            InvalidateRect(view, nullptr, TRUE);
            UpdateWindow(view);
        },
    });
    stream->Release();
    char label[80];
    snprintf(label, sizeof label, "baseline: decode only, %dx%d, %u KB", c.side, c.side,
             unsigned(bytes.size() / 1024));
    PrintBaseline(label, times[0] / 1000);
    snprintf(label, sizeof label, "view paint: decode and draw, %dx%d", c.side, c.side);
    PrintAgainstBaseline(label, times[1] / 1000, times[0] / 1000);
    return true;
}

int main()
{
    ULONG_PTR gdiplus = 0;
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&gdiplus, &input, nullptr) != Gdiplus::Ok || !StartHostWithPlugin()) {
        printf("album_art_bench: GDI+, the host or the plug-in did not start\n");
        return 1;
    }
    bool shown = true;
    printf("album art resolver on a new track, folder.jpg read whole, microseconds per run\n");
    for (const ResolveCase &c : kResolveCases) shown = MeasureResolve(c) && shown;
    RECT view;
    GetClientRect(ArtViewWindow(), &view);
    printf("album art paint (InvalidateRect + UpdateWindow of the %dx%d view) against\n"
           "GdipCreateBitmapFromStream alone, milliseconds per paint\n",
           int(view.right), int(view.bottom));
    for (const PaintCase &c : kPaintCases) shown = MeasurePaint(c) && shown;
    if (!shown) printf("album_art_bench: a folder picture was not written or not shown\n");
    Gdiplus::GdiplusShutdown(gdiplus);
    fflush(stdout);
    // The host window stays up: hiding a shown top-level window costs seconds under Xvfb.
    ExitProcess(shown ? 0 : 1);
}
