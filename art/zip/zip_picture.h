// A picture from the root of the zip archive that holds the track.
#pragma once
#include <windows.h>

// Tries the picture names enabled in flags inside archive; the winner's bytes go to ArtStream.
bool LoadZipPicture(const wchar_t *archive, int flags);
