// A net radio's title changes, merged: the first title message while a stream
// plays queues one rerun of the resolver, which runs when the host's message
// loop reaches it; title messages that arrive before then join it.
#pragma once
#include <windows.h>

// Registers both messages and forgets a rerun left pending; when the hook is installed.
void StartNetRadioRerun();
bool IsNetRadioTitle(UINT message);
// The message by which the plug-in hands the rerun to the host window's queue.
bool IsNetRadioRerun(UINT message);
void OnNetRadioTitle(HWND host);
void OnNetRadioRerun(HWND host);
