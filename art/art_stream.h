// The encoded picture the album-art view shows, and where it came from.
// Owner: art_stream.cpp. The stream is filled by the resolver and released at
// every resolver run, at a stop and at the end; its source is set by the resolver.
#pragma once
#include <windows.h>
#include <objidl.h>

#include <functional>

#include "art/art_source.h"

// The picture's encoded bytes: null when there is none.
IStream *ArtStream();
DWORD ArtSource();
void SetArtSource(DWORD source);

// A new stream holding exactly count bytes, in place of any stream before it;
// on failure there is none.
bool FillArtStream(const void *bytes, DWORD count);
// The same with the bytes written in place by fill(bytes, capacity), which
// answers how many it wrote: none (0) leaves no stream.
bool FillArtStreamInPlace(DWORD capacity, const std::function<DWORD(void *bytes, DWORD capacity)> &fill);
void ReleaseArtStream();
