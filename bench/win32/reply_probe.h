// A thread that asks a window for a reply every millisecond, as a user's click
// or the system's own hang check would, and keeps how long each reply took: a
// window whose thread is busy answers late, and the longest wait in a span of
// time is the longest stall the user meets there. Header only, like bench_support.h.
#pragma once
#include <windows.h>

#include "bench/win32/bench_support.h"
#include "tests/support/pump.h"

// Over a minute of asks, more than any one measure spans.
const LONG kProbeSamples = 1 << 16;
// A wait at least this long counts as blocked; an idle player answers in a fraction of it.
const double kBlockedMicroseconds = 1500;
const UINT kProbeReplyTimeoutMs = 30000;

struct ProbeSample {
    double sentAt, repliedAt;  // microseconds
};

struct ReplyProbe {
    HWND window;
    HANDLE thread;
    volatile LONG stopping;
    volatile LONG count;  // samples written; sample i lies at samples[i % kProbeSamples]
    ProbeSample samples[kProbeSamples];
};

struct Stalls {
    double longest;  // the longest wait for one reply, microseconds
    double blocked;  // the sum of the waits of at least kBlockedMicroseconds
};

inline DWORD WINAPI ProbeThread(void *parameter)
{
    ReplyProbe *probe = static_cast<ReplyProbe *>(parameter);
    while (!probe->stopping) {
        ProbeSample sample;
        sample.sentAt = NowMicroseconds();
        DWORD_PTR result = 0;
        SendMessageTimeoutW(probe->window, WM_NULL, 0, 0, SMTO_NORMAL, kProbeReplyTimeoutMs, &result);
        sample.repliedAt = NowMicroseconds();
        probe->samples[probe->count % kProbeSamples] = sample;
        // The sample is whole before the main thread can count it.
        InterlockedIncrement(&probe->count);
        Sleep(1);
    }
    return 0;
}

// Starts asking window; the probe lives until StopReplyProbe.
inline ReplyProbe *StartReplyProbe(HWND window)
{
    ReplyProbe *probe = new ReplyProbe();
    probe->window = window;
    probe->thread = CreateThread(nullptr, 0, ProbeThread, probe, 0, nullptr);
    if (probe->thread) return probe;
    delete probe;
    return nullptr;
}

inline void StopReplyProbe(ReplyProbe *probe)
{
    probe->stopping = 1;
    // The probe's last ask is answered only while this thread pumps.
    PumpUntil([&] { return WaitForSingleObject(probe->thread, 0) == WAIT_OBJECT_0; }, kProbeReplyTimeoutMs);
    CloseHandle(probe->thread);
    delete probe;
}

// Whether a reply to an ask sent after time has come back.
inline bool ProbeAnsweredSince(const ReplyProbe *probe, double time)
{
    LONG count = probe->count;
    return count > 0 && probe->samples[(count - 1) % kProbeSamples].sentAt > time;
}

// The waits of the asks that were out at some time between from and to.
// Every ask out at to must have been answered (ProbeAnsweredSince(to)).
inline Stalls StallsBetween(const ReplyProbe *probe, double from, double to)
{
    Stalls stalls = {0, 0};
    LONG count = probe->count;
    LONG oldest = count > kProbeSamples ? count - kProbeSamples : 0;
    for (LONG i = count - 1; i >= oldest; --i) {
        const ProbeSample &sample = probe->samples[i % kProbeSamples];
        if (sample.repliedAt < from) break;
        if (sample.sentAt > to) continue;
        double wait = sample.repliedAt - sample.sentAt;
        if (wait > stalls.longest) stalls.longest = wait;
        if (wait >= kBlockedMicroseconds) stalls.blocked += wait;
    }
    return stalls;
}

// The stalls the probe saw while the main thread ran action and then pumped the
// host's loop until done held, from the action's start. Answers false when done
// did not hold within timeoutMs.
inline bool StallsUntil(const ReplyProbe *probe, const std::function<void()> &action, const std::function<bool()> &done,
                        DWORD timeoutMs, Stalls *stalls)
{
    double start = NowMicroseconds();
    action();
    bool held = PumpUntil(done, timeoutMs);
    double end = NowMicroseconds();
    PumpUntil([&] { return ProbeAnsweredSince(probe, end); });
    *stalls = StallsBetween(probe, start, end);
    return held;
}
