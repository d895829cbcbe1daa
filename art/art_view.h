// The album-art view: draws ArtStream's picture fitted and centred, and
// passes its mouse input on to the bar and the host window. Owner of ArtView:
// art_view.cpp; it is made with the bar and goes stale when the bar is destroyed.
#pragma once
#include <windows.h>

extern HWND ArtView;

// Makes ArtView inside the art frame; frame's parent, the bar, gets its mouse
// messages. debugLabel labels each picture with its source.
HWND CreateArtView(HWND frame, HINSTANCE instance, int debugLabel);
void InstallArtViewHook(HWND view);
LRESULT CALLBACK ArtViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
