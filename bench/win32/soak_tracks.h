// One track of each kind of album art the plug-in finds, laid out for the soak
// from the media fixtures: each in a folder of its own under soak-data beside
// the program, so that a folder's pictures are its track's alone.
#pragma once
#include <string>
#include <vector>

#include "host/host.h"

struct SoakKind {
    const char *name;
    HostTrack track;
};

// Every kind: "id3v2", "flac", "mp4", "ape", "zip", "folder", "none", "url".
const std::vector<std::string> &SoakKindNames();

// The tracks of the named kinds, in that order; false (with the missing file
// named on the output) when a fixture cannot be copied from fixtures (a folder
// path ending in a backslash).
bool MakeSoakTracks(const std::wstring &fixtures, const std::vector<std::string> &kinds, std::vector<SoakKind> *tracks);
