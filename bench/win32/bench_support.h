// What only the Wine benchmarks need beside the tests' support: the host with
// the plug-in started at the benchmarks' size, a track to play, a clock with
// contenders taking turns against a baseline, folders kept from one run to the
// next, and the program run again for a measure that needs a process of its own.
// Header only, because each benchmark program is built from its one source file.
#pragma once
#include <windows.h>
#include <stdio.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/band_windows.h"
#include "tests/support/file_bytes.h"
#include "tests/support/host_world.h"
#include "tests/support/pictures.h"
#include "tests/support/screen.h"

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

// Microseconds per call of each of count contenders, where timeRound(c, calls)
// runs contender c's calls and answers its microseconds per call. After one
// warm-up call each, they take turns in rounds, so that a change in the rest of
// the machine's load meets all of them alike, and each one's fastest round
// counts as its least disturbed.
inline std::vector<double> FastestRoundTimes(int runs, size_t count,
                                             const std::function<double(size_t, int)> &timeRound)
{
    for (size_t c = 0; c < count; ++c) timeRound(c, 1);
    int rounds = runs < kBenchRounds ? runs : kBenchRounds;
    int perRound = runs / rounds;
    std::vector<double> fastest(count, 0);
    for (int round = 0; round < rounds; ++round)
        for (size_t c = 0; c < count; ++c) {
            double perRun = timeRound(c, perRound);
            if (round == 0 || perRun < fastest[c]) fastest[c] = perRun;
        }
    return fastest;
}

// Microseconds per call of each contender, its calls of a round timed together.
inline std::vector<double> MicrosecondsPerRun(int runs, const std::vector<std::function<void()>> &contenders)
{
    return FastestRoundTimes(runs, contenders.size(), [&](size_t c, int calls) {
        double start = NowMicroseconds();
        for (int i = 0; i < calls; ++i) contenders[c]();
        return (NowMicroseconds() - start) / calls;
    });
}

// A contender timed call by call: setUp (when given) readies the player before
// each of its rounds, and settle (when given) lets it settle after each call,
// neither of them timed.
struct SettledContender {
    std::function<void()> setUp, call, settle;
};

// Microseconds per call of each contender, as MicrosecondsPerRun takes turns.
inline std::vector<double> MicrosecondsPerSettledCall(int runs, const std::vector<SettledContender> &contenders)
{
    return FastestRoundTimes(runs, contenders.size(), [&](size_t c, int calls) {
        const SettledContender &contender = contenders[c];
        if (contender.setUp) contender.setUp();
        double timed = 0;
        for (int i = 0; i < calls; ++i) {
            double start = NowMicroseconds();
            contender.call();
            timed += NowMicroseconds() - start;
            if (contender.settle) contender.settle();
        }
        return timed / calls;
    });
}

inline void PrintAgainstBaseline(const char *what, double value, double baseline)
{
    printf("  %-52s %10.1f   %5.2fx baseline\n", what, value, value / baseline);
}

inline void PrintBaseline(const char *what, double value)
{
    printf("  %-52s %10.1f\n", what, value);
}

// A baseline of 0 has no multiple: the goal then asks for 0.
inline void PrintAgainstGoal(const char *what, double value, double baseline, const char *goal)
{
    if (baseline > 0)
        printf("  %-52s %10.1f   %6.2fx baseline   goal %s\n", what, value, value / baseline, goal);
    else
        printf("  %-52s %10.1f   %6s baseline   goal %s\n", what, value, "-", goal);
}

// A folder kept from one run to the next beside the program, parent\name, made
// when missing, for files that take long to write: under Wine each new file
// costs a look through every name already in its folder.
inline std::wstring KeptFolder(const wchar_t *parent, const std::wstring &name)
{
    std::wstring folder = ExeFolder() + L"\\" + parent;
    CreateDirectoryW(folder.c_str(), nullptr);
    folder += L"\\" + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// The host window, whose timer the benchmark drives itself, with the plug-in's band in it.
inline bool StartHostWithPlugin()
{
    if (!StartTestHost(kBenchHostWidth, kBenchHostHeight)) return false;
    bool loaded = LoadPlugin();
    HostPump(kBenchSettleMs);
    return loaded;
}

// Plays a short track file in folder: the plug-in shows that folder's pictures.
inline bool PlayTrackIn(const std::wstring &folder)
{
    bool playing = PlayTracks({TrackAt(WriteTrackFile(folder + L"\\01 track.mp3"))});
    HostPump(kBenchSettleMs);
    return playing;
}

// This program again with the arguments given, waited for; false unless it ends
// with 0. Its standard output is this one's, or is read into output when given.
inline bool RunThisProgram(const std::wstring &arguments, std::string *output)
{
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    HANDLE readEnd = nullptr;
    if (output) {
        SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
        if (!CreatePipe(&readEnd, &startup.hStdOutput, &inherited, 0)) return false;
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    }
    PROCESS_INFORMATION process = {};
    bool started =
        CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    if (output) {
        // The pipe ends when the child's copy of its write end closes with the child.
        CloseHandle(startup.hStdOutput);
        char buffer[4096];
        DWORD read = 0;
        while (started && ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read)
            output->append(buffer, read);
        CloseHandle(readEnd);
    }
    if (!started) return false;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code == 0;
}
