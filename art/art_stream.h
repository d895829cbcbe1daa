// The encoded picture the album-art view shows, and where it came from.
// Owner: art_stream.cpp. ArtStream is filled by the resolver and released at
// every resolver run, at a stop and at the end; ArtSource is set by the resolver.
#pragma once
#include <windows.h>
#include <objidl.h>

#include "art/art_source.h"

extern IStream *ArtStream;
extern DWORD ArtSource;

// A new ArtStream holding exactly count bytes, in place of any stream before it;
// on failure ArtStream is empty.
bool FillArtStream(const void *bytes, DWORD count);
void ReleaseArtStream();
