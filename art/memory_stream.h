// Streams over memory of their own, as GDI+ decodes from and the art worker shares by cloning.
#pragma once
#include <windows.h>
#include <objidl.h>

#include <functional>

// A new stream whose bytes fill(bytes, capacity) writes in place, answering how
// many it wrote; null when the memory cannot be had or it wrote none.
IStream *StreamFilledInPlace(DWORD capacity, const std::function<DWORD(void *bytes, DWORD capacity)> &fill);
// A new stream holding a copy of count bytes (one or more); null when it cannot be made.
IStream *CopyIntoStream(const void *bytes, DWORD count);

// A stream reference of one owner, released when it goes.
class OwnedStream {
public:
    OwnedStream() = default;
    ~OwnedStream() { reset(nullptr); }
    IStream *get() const { return stream_; }
    void reset(IStream *stream)
    {
        if (stream_) stream_->Release();
        stream_ = stream;
    }
    OwnedStream(const OwnedStream &) = delete;
    OwnedStream &operator=(const OwnedStream &) = delete;

private:
    IStream *stream_ = nullptr;
};
