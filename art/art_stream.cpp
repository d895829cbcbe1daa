#include "art/art_stream.h"

#include "art/art_rendering.h"

static IStream *Stream;
static DWORD Source;

IStream *ArtStream()
{
    return Stream;
}

DWORD ArtSource()
{
    return Source;
}

void SetArtSource(DWORD source)
{
    Source = source;
}

bool FillArtStream(const void *bytes, DWORD count)
{
    ReleaseArtStream();
    ArtStreamChanged();
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &Stream))) {
        Stream = nullptr;
        return false;
    }
    ULONG written = 0;
    if (FAILED(Stream->Write(bytes, count, &written)) || written < count) {
        ReleaseArtStream();
        return false;
    }
    return true;
}

void ReleaseArtStream()
{
    if (!Stream) return;
    Stream->Release();
    Stream = nullptr;
    ArtStreamChanged();
}
