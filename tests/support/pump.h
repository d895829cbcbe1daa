// Waiting on the host's message loop for a condition, never for a fixed time.
#pragma once
#include <windows.h>

#include <functional>

const DWORD kPumpTimeoutMs = 5000;

// Runs the message loop until done() holds, at most timeoutMs; answers done().
bool PumpUntil(const std::function<bool()> &done, DWORD timeoutMs = kPumpTimeoutMs);
// No message, paint, timer or input waits for this thread, and no rendering for the art view.
bool QueueIdle();
// Runs the message loop until the queue is idle.
bool PumpUntilIdle();
