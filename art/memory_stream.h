// Streams over memory of their own, as GDI+ decodes from and the art worker shares
// by cloning. Any thread; a stream is used by one thread at a time.
#pragma once
#include <windows.h>
#include <objidl.h>

#include <functional>

// A stream reference of one owner, released when it goes; moved, it changes owner.
class OwnedStream {
public:
    OwnedStream() = default;
    explicit OwnedStream(IStream *stream) : stream_(stream) {}
    ~OwnedStream() { reset(nullptr); }
    IStream *get() const { return stream_; }
    void reset(IStream *stream)
    {
        if (stream_) stream_->Release();
        stream_ = stream;
    }
    OwnedStream(OwnedStream &&other) noexcept : stream_(other.stream_) { other.stream_ = nullptr; }
    OwnedStream &operator=(OwnedStream &&other) noexcept
    {
        if (this != &other) {
            reset(other.stream_);
            other.stream_ = nullptr;
        }
        return *this;
    }
    OwnedStream(const OwnedStream &) = delete;
    OwnedStream &operator=(const OwnedStream &) = delete;

private:
    IStream *stream_ = nullptr;
};

// A new stream whose bytes fill(bytes, capacity) writes in place, answering how
// many it wrote; none when the memory cannot be had or it wrote none.
OwnedStream StreamFilledInPlace(DWORD capacity, const std::function<DWORD(void *bytes, DWORD capacity)> &fill);
// A new stream holding a copy of count bytes (one or more); none when it cannot be made.
OwnedStream CopyIntoStream(const void *bytes, DWORD count);
// A clone of stream, sharing its bytes with a seek position of its own; none when stream is none or cannot be cloned.
OwnedStream CloneStream(IStream *stream);
