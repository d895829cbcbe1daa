// The album-art view: draws ArtStream's picture fitted and centred, and
// passes its mouse input on to the bar and the host window.
#pragma once
#include <windows.h>

void InstallArtViewHook(HWND view);
LRESULT CALLBACK ArtViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the picture (or plain white) into dc over the client rectangle.
void PaintArtView(HDC dc, const RECT &client);
