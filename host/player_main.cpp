// The stand-in player for people and the demo:
//   player.exe [--plugins DIR] [--playlist FILE] [--play N] [--screenshot-dir DIR]
// Tracks are numbered from 1. With --screenshot-dir it plays every track from
// N on, saves DIR\band-<n>.png of the window once each has painted, then plays
// track N again for the band's tour (its layouts and menus), and exits; the
// clock stands still meanwhile, so every shot shows its track at 00:00.
#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>

#include "host/host.h"
#include "host/player_playlist.h"
#include "host/player_tour.h"

static const DWORD kPaintSettleMs = 1500;
static const int kPlayerWidth = 720;
static const int kPlayerHeight = 420;
static const int kPlayerPosition = 40;

struct PlayerArguments {
    std::wstring pluginFolder;
    std::wstring playlistFile;
    std::wstring screenshotFolder;
    int firstTrack = 0;  // 1-based; 0 = none asked for
};

static std::wstring DefaultPluginFolder()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return L"Plugins";
    PathRemoveFileSpecW(path);
    return std::wstring(path) + L"\\Plugins";
}

static PlayerArguments ParseArguments()
{
    PlayerArguments arguments;
    arguments.pluginFolder = DefaultPluginFolder();
    int count = 0;
    wchar_t **words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words) return arguments;
    for (int i = 1; i + 1 < count; i += 2) {
        std::wstring option = words[i], value = words[i + 1];
        if (option == L"--plugins")
            arguments.pluginFolder = value;
        else if (option == L"--playlist")
            arguments.playlistFile = value;
        else if (option == L"--play")
            arguments.firstTrack = _wtoi(value.c_str());
        else if (option == L"--screenshot-dir")
            arguments.screenshotFolder = value;
    }
    LocalFree(words);
    return arguments;
}

// The shots show each track at its start, whenever they are taken: the same sources give the same pixels.
static void StopTheClock()
{
    typedef void(WINAPI * UseManualClockProc)(BOOL);
    HMODULE bass = GetModuleHandleW(L"bass.dll");
    auto useManualClock =
        bass ? reinterpret_cast<UseManualClockProc>(GetProcAddress(bass, "StandIn_UseManualClock")) : nullptr;
    if (useManualClock) useManualClock(TRUE);
}

// Exits with the window still shown: taking it down first costs seconds without a window manager.
static int TakeScreenshots(const PlayerArguments &arguments, int trackCount)
{
    CreateDirectoryW(arguments.screenshotFolder.c_str(), nullptr);
    StopTheClock();
    int failures = 0;
    int first = arguments.firstTrack > 0 ? arguments.firstTrack - 1 : 0;
    for (int index = first; index < trackCount; index++) {
        HostPlay(index);
        HostPump(kPaintSettleMs);
        std::wstring png = arguments.screenshotFolder + L"\\band-" + std::to_wstring(index + 1) + L".png";
        if (!SaveDemoShot(png.c_str())) failures++;
    }
    if (HostPlay(first)) {
        HostPump(kPaintSettleMs);
        failures += SaveBandTour(arguments.screenshotFolder);
    }
    HostSaveLayout();
    HostUnloadPlugins(false);
    return failures == 0 ? 0 : 1;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    PlayerArguments arguments = ParseArguments();
    HostOptions options;
    options.x = options.y = kPlayerPosition;
    options.width = kPlayerWidth;
    options.height = kPlayerHeight;
    if (!HostCreate(instance, options)) return 1;
    std::vector<HostTrack> tracks;
    if (!arguments.playlistFile.empty() && !ReadPlaylistFile(arguments.playlistFile.c_str(), tracks)) return 1;
    HostLoadPlugins(arguments.pluginFolder.c_str());
    HostSetPlaylist(tracks);
    if (!arguments.screenshotFolder.empty()) return TakeScreenshots(arguments, int(tracks.size()));
    if (arguments.firstTrack > 0) HostPlay(arguments.firstTrack - 1);
    return HostRunMessageLoop();
}
