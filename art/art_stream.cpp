#include "art/art_stream.h"

#include <wchar.h>

#include "art/art_rendering.h"
#include "art/memory_stream.h"
#include "art/picture_file.h"

static IStream *Stream;
static wchar_t File[kPictureFileNameCapacity];
static DWORD Source;

IStream *ArtStream()
{
    return Stream;
}

const wchar_t *ArtFile()
{
    return File;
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
    // The picture before goes first, so that the two are never held at once.
    ReleaseArtStream();
    return HoldArtStream(CopyIntoStream(bytes, count));
}

bool HoldArtStream(IStream *stream)
{
    ReleaseArtStream();
    ArtStreamChanged();
    Stream = stream;
    return Stream != nullptr;
}

bool HoldArtFile(const wchar_t *name)
{
    ReleaseArtStream();
    ArtStreamChanged();
    if (wcslen(name) >= kPictureFileNameCapacity) return false;
    wcscpy(File, name);
    return true;
}

void AdoptArtFileBytes(IStream *stream)
{
    if (!File[0]) {
        stream->Release();
        return;
    }
    File[0] = L'\0';
    Stream = stream;
}

void ReleaseArtStream()
{
    if (!Stream && !File[0]) return;
    if (Stream) Stream->Release();
    Stream = nullptr;
    File[0] = L'\0';
    ArtStreamChanged();
}
