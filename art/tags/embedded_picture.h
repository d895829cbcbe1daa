// The first picture embedded in the tags of the host's playing channel: an ID3v2
// "APIC" frame (a DSF file's tag included), a FLAC picture block, an APE "Cover Art
// (front)" item, an MP4 "covr" atom, a Vorbis comment picture or an ASF (WMA)
// "WM/Picture" attribute, tried in that order. The bytes are the picture as stored
// (encoded).
#pragma once
#include <windows.h>

typedef DWORD PictureKind;
const PictureKind kPictureNone = 0;
const PictureKind kPictureApic = 1;
const PictureKind kPictureFlac = 2;
const PictureKind kPictureMp4 = 3;
const PictureKind kPictureApe = 4;
const PictureKind kPictureOgg = 5;
const PictureKind kPictureAsf = 6;

struct PictureData;

// A new record with a copy of the picture bytes of channel, or null when none is
// found. An empty picture or one over kMaxPictureBytes counts as none, and the next
// kind is tried. Among the ID3v2, FLAC, Vorbis comment and ASF pictures the front
// cover comes first.
// Released with FreePictureData.
PictureData *ExtractEmbeddedPicture(DWORD channel);
// Accepts null.
void FreePictureData(PictureData *picture);
// For null: kPictureNone, null and 0. The bytes are null when no memory was left for
// their copy; test them before using the length.
PictureKind GetPictureKind(const PictureData *picture);
const void *GetPictureBytes(const PictureData *picture);
DWORD GetPictureLength(const PictureData *picture);
