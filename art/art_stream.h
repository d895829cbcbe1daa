// The encoded picture the album-art view shows, and where it came from.
// Owner: art_stream.cpp. ArtStream is filled by the resolver and released at
// every resolver run, at a stop and at the end; ArtSource is set by the resolver.
#pragma once
#include <windows.h>
#include <objidl.h>

enum ArtSourceCode : DWORD {
    kArtSourceNone = 0,
    kArtSourceFolder = 1,
    kArtSourceZip = 2,
    kArtSourceEmbedded = 3,  // + 256 × picture kind
};

extern IStream *ArtStream;
extern DWORD ArtSource;

// A new ArtStream holding exactly count bytes; on failure ArtStream is empty.
bool FillArtStream(const void *bytes, DWORD count);
void ReleaseArtStream();
