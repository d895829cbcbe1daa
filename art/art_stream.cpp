/*
 * Holds the one stream the paint decodes. Filling drops the old stream before making the new one,
 * and both filling and releasing tell the kept rendering that its picture is out of date.
 */
#include "art/art_stream.h"

#include "art/art_rendering.h"

IStream *ArtStream;
DWORD ArtSource;

bool FillArtStream(const void *bytes, DWORD count)
{
    ReleaseArtStream();
    ArtStreamChanged();
    // TRUE makes the stream free its global memory at the last Release.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &ArtStream))) {
        ArtStream = nullptr;
        return false;
    }
    ULONG written = 0;
    if (FAILED(ArtStream->Write(bytes, count, &written)) || written < count) {
        ReleaseArtStream();
        return false;
    }
    return true;
}

void ReleaseArtStream()
{
    if (!ArtStream) return;
    ArtStream->Release();
    ArtStream = nullptr;
    ArtStreamChanged();
}
