#include "art/memory_stream.h"

#include <string.h>

OwnedStream StreamFilledInPlace(DWORD capacity, const std::function<DWORD(void *bytes, DWORD capacity)> &fill)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, capacity ? capacity : 1);
    if (!memory) return OwnedStream();
    void *bytes = GlobalLock(memory);
    DWORD count = bytes ? fill(bytes, capacity) : 0;
    GlobalUnlock(memory);
    IStream *stream = nullptr;
    if (!count || FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return OwnedStream();
    }
    // The block may be larger than asked for; the stream ends with the bytes written.
    ULARGE_INTEGER size;
    size.QuadPart = count;
    stream->SetSize(size);
    return OwnedStream(stream);
}

OwnedStream CopyIntoStream(const void *bytes, DWORD count)
{
    return StreamFilledInPlace(count, [&](void *into, DWORD capacity) -> DWORD {
        memcpy(into, bytes, capacity);
        return capacity;
    });
}

OwnedStream CloneStream(IStream *stream)
{
    IStream *clone = nullptr;
    if (!stream || FAILED(stream->Clone(&clone))) return OwnedStream();
    return OwnedStream(clone);
}
