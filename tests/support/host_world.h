// The stand-in host with the real tb_varnu.dll in it, as the Wine test and
// benchmark programs drive it: one host window for the whole process, the
// plug-in loaded and unloaded through the host, tracks played from scratch files.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "tests/support/program_folder.h"

std::wstring PluginPath();  // Plugins\tb_varnu.dll beside the program
// <program>-data\name beside the program, fresh and empty.
std::wstring TempFolder(const wchar_t *name);

// The host window at the screen's top left, its timer left to the caller (HostTimerTick by hand).
bool StartTestHost(int width, int height);
// One tick of the host's playback timer, sent to the host window and the plug-in's hook on it.
void HostTimerTick();
// Loads the plug-in through the host (event 0, band, event 5) and lets it lay out.
bool LoadPlugin();
// Event 1 and FreeLibrary, as a host that unloads its plug-ins; the menu item goes too.
void UnloadPlugin();

// A small file the bass.dll stand-in opens as a channel without tags; answers path.
std::wstring WriteTrackFile(const std::wstring &path);
// Plays one track of path through the host, with the given texts.
HostTrack TrackAt(const std::wstring &path, int lengthSeconds = 180);
// False when the host could not start the track at index.
bool PlayTracks(const std::vector<HostTrack> &tracks, int index = 0);

// An export of the bass.dll stand-in the host has loaded.
FARPROC StandInEntry(const char *name);
