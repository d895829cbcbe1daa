// A reference paint of the band, with nothing kept from one paint to the next:
// the plug-in's own paint routines, linked into this program, run on the DLL's
// windows through procedures put in front of the DLL's own for a repaint.
// The linked code works from state of its own, set here to what the DLL holds:
// the settings it read, the texts and picture of the track, the windows it
// found. The cases keep that state in step with what they do.
// (A file of its own: the plug-in's headers and host.h name different things alike.)
#pragma once
#include <windows.h>

struct ReferenceWindows {
    HWND host, bar, artView, volumeBar, seekBar;
    HWND hostVolumeBar, hostSeekBar, hostRebar, hostFontWindow;
};

// Reads the settings file the DLL read at its start and binds what the DLL bound.
void StartReference(const ReferenceWindows &windows);
void EndReference();
// The picture search for the track now playing on channel, as the DLL made it.
void ReferenceNewTrack(DWORD channel);
// The stop: the texts and the picture are gone.
void ReferenceStop();
// The host's font window took font, and the bar follows it.
void ReferenceFollowFont(HFONT font);
// A bar command that toggles a layout setting, done to the reference's settings.
void ReferenceToggle(UINT command);
// True when the reference's layout puts the bar's children where the DLL put them.
bool ReferenceLayoutMatchesBand();
// From InstallReferencePaint to RemoveReferencePaint the bar and the art view
// paint through the reference routines and the trackbars through comctl32
// alone, everything else still going to the DLL.
void InstallReferencePaint();
void RemoveReferencePaint();
