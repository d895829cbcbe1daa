// Fields read one after another from a range, as ASF records lay them out: once a
// field does not fit, it and every later one read as empty or 0, so that a record
// is checked once, after its last field.
#pragma once
#include <cstddef>
#include <cstdint>

#include "art/tags/wide_nul.h"
#include "common/byte_reader.h"

struct FieldCursor {
    ByteRange bytes;
    size_t at = 0;
    bool fits = true;

    // The next count bytes.
    ByteRange Take(uint64_t count)
    {
        if (!fits || count > bytes.size - at) return Fail();
        ByteRange taken = bytes.Sub(at, size_t(count));
        at += size_t(count);
        return taken;
    }
    uint8_t U8() { return Take(1).U8(0); }
    uint16_t U16LE() { return Take(2).U16LE(0); }
    uint32_t U32LE() { return Take(4).U32LE(0); }
    // UTF-16 text up to its 16-bit zero, which is passed over too.
    ByteRange TakeWideText()
    {
        size_t end = fits ? FindWideNul(bytes, at) : bytes.size;
        if (end == bytes.size) return Fail();
        ByteRange text = bytes.Sub(at, end - at);
        at = end + 2;
        return text;
    }

private:
    ByteRange Fail()
    {
        fits = false;
        return ByteRange{bytes.data, 0};
    }
};
