#include "tests/support/host_world.h"

#include <windows.h>
#include <shlwapi.h>

#include "tests/support/file_bytes.h"
#include "tests/support/host_contract.h"
#include "tests/support/pump.h"

// The program's file name without its extension.
static std::wstring ProgramName()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    PathRemoveExtensionW(path);
    return PathFindFileNameW(path);
}

std::wstring PluginPath()
{
    return ExeFolder() + L"\\Plugins\\tb_varnu.dll";
}

// Works depth first, because RemoveDirectoryW refuses a folder that still has entries. For a
// folder that does not exist the search fails and so does the removal, with no effect.
static void RemoveTree(const std::wstring &folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            // Following these two would recurse into the folder itself and climb into its parent.
            if (name == L"." || name == L"..") continue;
            std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        // An open search handle would keep the folder in use and block its removal.
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

std::wstring TempFolder(const wchar_t *name)
{
    std::wstring folder = ExeFolder() + L"\\" + ProgramName() + L"-data";
    CreateDirectoryW(folder.c_str(), nullptr);
    folder += L"\\";
    folder += name;
    // A second call with the same name wipes what the first one's caller put there.
    RemoveTree(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

bool StartTestHost(int width, int height)
{
    HostOptions options;
    options.x = 0;
    options.y = 0;
    options.width = width;
    options.height = height;
    options.timerPeriodMs = 0;
    return HostCreate(GetModuleHandleW(nullptr), options) && PumpUntilIdle();
}

void HostTimerTick()
{
    SendMessageW(HostMainWindow(), WM_TIMER, kHostTimer, 0);
}

bool LoadPlugin()
{
    // The answer is the load's alone; an idle wait that times out does not change it.
    bool loaded = HostLoadPlugin(PluginPath().c_str());
    PumpUntilIdle();
    return loaded;
}

void UnloadPlugin()
{
    HostUnloadPlugins(true);
    // A host restarting would come without the item; the next case starts the same way.
    while (DeleteMenu(HostMenu(), kBandMenuItem, MF_BYCOMMAND)) {
    }
    PumpUntilIdle();
}

std::wstring WriteTrackFile(const std::wstring &path)
{
    const char kBytes[] = "not audio";
    // The terminating null stays out, so the file has 9 bytes.
    WriteFileBytes(path, kBytes, sizeof kBytes - 1);
    return path;
}

HostTrack TrackAt(const std::wstring &path, int lengthSeconds)
{
    HostTrack track;
    track.path = path;
    // Splits at either slash, so album.zip/01.mp3 gives "Title of 01.mp3"; without a slash npos +
    // 1 is 0 and the whole path is used.
    track.title = L"Title of " + path.substr(path.find_last_of(L"\\/") + 1);
    track.artist = L"The Artist";
    track.album = L"The Album";
    track.lengthSeconds = lengthSeconds;
    return track;
}

bool PlayTracks(const std::vector<HostTrack> &tracks, int index)
{
    HostSetPlaylist(tracks);
    bool playing = HostPlay(index);
    PumpUntilIdle();
    return playing;
}

FARPROC StandInEntry(const char *name)
{
    return GetProcAddress(GetModuleHandleW(L"bass.dll"), name);
}
