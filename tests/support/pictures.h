// Picture files made with GDI+, which the support starts once for the process.
#pragma once
#include <windows.h>

#include <string>

#include "tests/support/screen.h"

// The encoder of a MIME type ("image/jpeg", "image/png").
bool FindEncoder(const wchar_t *mime, CLSID *clsid);
// A solid-colour picture file.
bool WriteSolidPicture(const std::wstring &path, int width, int height, COLORREF colour, const wchar_t *mime);
// The pixels of a picture file; empty when GDI+ cannot read it.
ScreenImage ReadPictureFile(const std::wstring &path);
