// Covers from 500x500 to 6000x6000: what one repaint of the album-art view with
// its cover unchanged costs against a window of the view's size that only copies
// a ready bitmap, and the most memory the player process holds once the cover
// has been shown. Each cover plays in a process of its own, so that each peak
// is that cover's alone:
//   large_cover_bench          makes the covers and runs one process per cover
//   large_cover_bench SIDE     measures the SIDE x SIDE cover
#include <stdlib.h>

#include "bench/win32/paint_bench_support.h"

const int kCoverSides[] = {500, 1000, 2000, 3000, 4000, 6000};
const int kRepaintRuns = 10;

static DWORD FileKilobytes(const std::wstring &path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return data.nFileSizeLow / 1024;
}

static int MeasureCover(int side)
{
    if (!StartHostWithPlugin()) {
        printf("  %dx%d: the host or the plug-in did not start\n", side, side);
        return 1;
    }
    double peakBefore = PeakMemoryMegabytes();
    std::wstring folder = KeptCoverFolder(std::to_wstring(side));
    if (!ShowFolderPicture(folder)) {
        printf("  %dx%d: the cover was not shown\n", side, side);
        return 1;
    }
    HWND view = ArtViewWindow();
    RECT client;
    GetClientRect(view, &client);
    HWND blit = CreateBlitWindow(client.right, client.bottom);
    std::vector<double> times = MicrosecondsPerRun(kRepaintRuns, {
                                                                     [&] { RepaintWhole(blit); },
                                                                     [&] { RepaintWhole(view); },
                                                                 });
    printf(
        "  %4dx%-4d %6lu KB   repaint %10.1f us  %8.2fx baseline (%6.1f us)   peak %6.1f MB (%.1f before the track)\n",
        side, side, FileKilobytes(folder + L"\\folder.jpg"), times[1], times[1] / times[0], times[0],
        PeakMemoryMegabytes(), peakBefore);
    return 0;
}

int main(int argc, char **argv)
{
    int result = 0;
    if (argc > 1) {
        result = MeasureCover(atoi(argv[1]));
    } else {
        printf(
            "large covers: view repaint with the cover unchanged against a BitBlt window of the view's\n"
            "size, and the peak working set of the player process, one process per cover\n");
        fflush(stdout);
        StartBenchGdiplus();
        for (int side : kCoverSides)
            if (KeptCover(std::to_wstring(side), side, L"folder.jpg", L"image/jpeg").empty() ||
                !RunThisProgram(std::to_wstring(side), nullptr))
                result = 1;
    }
    fflush(stdout);
    // The host window stays up: hiding a shown top-level window costs seconds under Xvfb.
    ExitProcess(result);
}
