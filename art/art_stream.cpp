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

bool FillArtStreamInPlace(DWORD capacity, const std::function<DWORD(void *bytes, DWORD capacity)> &fill)
{
    ReleaseArtStream();
    ArtStreamChanged();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, capacity ? capacity : 1);
    if (!memory) return false;
    void *bytes = GlobalLock(memory);
    DWORD count = bytes ? fill(bytes, capacity) : 0;
    GlobalUnlock(memory);
    if (!count || FAILED(CreateStreamOnHGlobal(memory, TRUE, &Stream))) {
        Stream = nullptr;
        GlobalFree(memory);
        return false;
    }
    // The block may be larger than asked for; the stream ends with the bytes written.
    ULARGE_INTEGER size;
    size.QuadPart = count;
    Stream->SetSize(size);
    return true;
}

void ReleaseArtStream()
{
    if (!Stream) return;
    Stream->Release();
    Stream = nullptr;
    ArtStreamChanged();
}
