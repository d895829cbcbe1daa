// What the bar draws over its background: the small layout's lines, the three
// track texts, the volume text and the time text. It is read in one step (the
// host is asked in the order the paint asks it) and drawn in another, so that a
// paint can tell that it would draw exactly what it drew before.
#pragma once
#include <windows.h>

#include "bar/bar_layout.h"
#include "link/now_playing.h"

// The track's three text lines, in the order of their areas from kHitTextLine1.
const int kTrackTextLines = 3;

// Zeroed before it is filled, so that two compare byte for byte.
struct BarContent {
    int width, height;
    BarRect areas[kHitAreaCount];
    int lines, lineVolume, lineSeek;  // the small layout's lines: shown, and the host's two positions
    int volumeShown, volume;
    int timeShown, elapsed, length;
    wchar_t texts[kTrackTextLines][kTextLineCapacity];
    LOGFONTW font;  // of the bar's font; zero without one
    COLORREF textColour, lineColour;
};

// Reads the content for the bar's client rectangle, asking the host what it shows.
void ReadBarContent(const RECT &client, BarContent *content);
// Draws it into dc over the background already there; what lies outside dc's clipping is not drawn.
void DrawBarContent(HDC dc, const BarContent &content);
// The part of the bar that drawing after instead of before changes, as one
// rectangle (empty when nothing does); false, with it empty, when the two differ
// in size, areas, font, colours or in what they show at all.
bool ChangedPart(const BarContent &before, const BarContent &after, RECT *changed);
