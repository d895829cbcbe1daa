// What the Wine benchmarks share: the stand-in host with the real tb_varnu.dll
// in its rebar, the bar and album-art windows found from the band, a clock,
// scratch files beside the program and a track to play from them.
// Header only, because each benchmark program is built from its one source file.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>
#include <stdio.h>

#include <functional>
#include <string>
#include <vector>

#include "host/host.h"

const int kBenchHostWidth = 700;
const int kBenchHostHeight = 500;
const DWORD kBenchSettleMs = 100;

inline double NowMicroseconds()
{
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1e6 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

const int kBenchRounds = 10;

// Microseconds per call of each contender. After one warm-up call each, they take
// turns in rounds, so that a change in the rest of the machine's load meets all
// of them alike, and each one's fastest round counts as its least disturbed.
inline std::vector<double> MicrosecondsPerRun(int runs, const std::vector<std::function<void()>> &contenders)
{
    for (const auto &run : contenders) run();
    int rounds = runs < kBenchRounds ? runs : kBenchRounds;
    int perRound = runs / rounds;
    std::vector<double> fastest(contenders.size(), 0);
    for (int round = 0; round < rounds; ++round)
        for (size_t c = 0; c < contenders.size(); ++c) {
            double start = NowMicroseconds();
            for (int i = 0; i < perRound; ++i) contenders[c]();
            double perRun = (NowMicroseconds() - start) / perRound;
            if (round == 0 || perRun < fastest[c]) fastest[c] = perRun;
        }
    return fastest;
}

inline void PrintAgainstBaseline(const char *what, double value, double baseline)
{
    printf("  %-52s %10.1f   %5.2fx baseline\n", what, value, value / baseline);
}

inline void PrintBaseline(const char *what, double value)
{
    printf("  %-52s %10.1f\n", what, value);
}

inline std::wstring BenchExeFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    PathRemoveFileSpecW(path);
    return path;
}

// The host window, whose timer the benchmark drives itself, with the plug-in's band in it.
inline bool StartHostWithPlugin()
{
    HostOptions options;
    options.width = kBenchHostWidth;
    options.height = kBenchHostHeight;
    options.timerPeriodMs = 0;
    if (!HostCreate(GetModuleHandleW(nullptr), options)) return false;
    HostPump(kBenchSettleMs);
    bool loaded = HostLoadPlugin((BenchExeFolder() + L"\\Plugins\\tb_varnu.dll").c_str());
    HostPump(kBenchSettleMs);
    return loaded;
}

inline HWND BenchBarWindow()
{
    REBARBANDINFOW band = {};
    band.cbSize = REBARBANDINFOW_V6_SIZE;
    band.fMask = RBBIM_CHILD;
    LRESULT index = SendMessageW(HostRebar(), RB_IDTOINDEX, HostBandId(), 0);
    SendMessageW(HostRebar(), RB_GETBANDINFOW, index, reinterpret_cast<LPARAM>(&band));
    return band.hwndChild;
}

inline HWND BenchArtView()
{
    HWND frame = FindWindowExW(BenchBarWindow(), nullptr, WC_LISTVIEWW, nullptr);
    return FindWindowExW(frame, nullptr, L"static", nullptr);
}

// bench-data\name beside the program; files in it are overwritten, not removed.
inline std::wstring BenchFolder(const wchar_t *name)
{
    std::wstring folder = BenchExeFolder() + L"\\bench-data";
    CreateDirectoryW(folder.c_str(), nullptr);
    folder += L"\\";
    folder += name;
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

inline bool WriteWholeFile(const std::wstring &path, const void *bytes, DWORD count)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool complete = WriteFile(file, bytes, count, &written, nullptr) && written == count;
    CloseHandle(file);
    return complete;
}

// Plays a short track file in folder: the plug-in shows that folder's pictures.
inline bool PlayTrackIn(const std::wstring &folder)
{
    const char kTrackBytes[] = "no picture inside";
    HostTrack track;
    track.path = folder + L"\\01 track.mp3";
    track.title = L"Benchmark track";
    track.artist = L"The Artist";
    track.album = L"The Album";
    if (!WriteWholeFile(track.path, kTrackBytes, sizeof kTrackBytes - 1)) return false;
    HostSetPlaylist({track});
    bool playing = HostPlay(0);
    HostPump(kBenchSettleMs);
    return playing;
}
