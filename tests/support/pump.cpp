#include "tests/support/pump.h"

#include "host/host.h"
#include "tests/support/band_windows.h"

// How long one wait for the next message lasts before the condition is asked again.
const DWORD kPollMs = 5;

bool PumpUntil(const std::function<bool()> &done, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    for (;;) {
        HostPump(0);
        if (done()) return true;
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs) return false;
        DWORD left = timeoutMs - elapsed;
        // Input the condition's GetQueueStatus has seen still wakes the wait at once.
        MsgWaitForMultipleObjectsEx(0, nullptr, left < kPollMs ? left : kPollMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

bool QueueIdle()
{
    return HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0 && !ArtRenderingOnItsWay();
}

bool PumpUntilIdle()
{
    return PumpUntil(QueueIdle);
}
