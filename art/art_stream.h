// The encoded picture the album-art view shows, and where it came from: its
// bytes in a stream, or a picture file too large to read on the player's
// thread, which the art worker reads. Owner: art_stream.cpp. The picture is set
// by the resolver and released at every resolver run, at a stop and at the end;
// its source is set by the resolver.
#pragma once
#include <windows.h>
#include <objidl.h>

#include "art/art_source.h"

// The picture's encoded bytes: null when there is none or it is a file.
IStream *ArtStream();
// The picture file's full name: empty when there is none or it is in the stream.
const wchar_t *ArtFile();
DWORD ArtSource();
void SetArtSource(DWORD source);

// A new stream holding exactly count bytes, in place of the picture before it;
// on failure there is none.
bool FillArtStream(const void *bytes, DWORD count);
// The stream (its reference taken over) in place of the picture before it; null leaves none.
bool HoldArtStream(IStream *stream);
// The picture file name, in place of the picture before it; false, and none, when the name does not fit.
bool HoldArtFile(const wchar_t *name);
// The bytes the art worker read of the picture file take the file's place, the
// picture itself unchanged; the reference is taken over, and dropped when the
// picture is no longer that file.
void AdoptArtFileBytes(IStream *stream);
void ReleaseArtStream();
