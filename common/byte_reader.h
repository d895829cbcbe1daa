// Bounded reading of outside bytes: every parser of tags, atoms and archive
// records reads through a ByteRange, which answers 0 past its end instead of
// reading outside the bytes it was given.
#pragma once
#include <cstddef>
#include <cstdint>

struct ByteRange {
    const uint8_t *data;
    size_t size;

    bool Has(size_t offset, size_t count) const { return offset <= size && count <= size - offset; }
    uint8_t U8(size_t offset) const { return offset < size ? data[offset] : 0; }
    uint32_t U32BE(size_t offset) const
    {
        if (!Has(offset, 4)) return 0;
        const uint8_t *p = data + offset;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    uint32_t U32LE(size_t offset) const
    {
        if (!Has(offset, 4)) return 0;
        const uint8_t *p = data + offset;
        return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
    uint32_t U24BE(size_t offset) const
    {
        if (!Has(offset, 3)) return 0;
        const uint8_t *p = data + offset;
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    uint16_t U16BE(size_t offset) const
    {
        if (!Has(offset, 2)) return 0;
        return uint16_t((data[offset] << 8) | data[offset + 1]);
    }
    uint16_t U16LE(size_t offset) const
    {
        if (!Has(offset, 2)) return 0;
        return uint16_t(data[offset] | (data[offset + 1] << 8));
    }
    // True when the bytes at offset equal the count bytes of text.
    bool Equals(size_t offset, const char *text, size_t count) const
    {
        if (!Has(offset, count)) return false;
        for (size_t i = 0; i < count; ++i)
            if (data[offset + i] != uint8_t(text[i])) return false;
        return true;
    }
    // The sub-range [offset, offset + count), cut to what lies inside this range.
    ByteRange Sub(size_t offset, size_t count) const
    {
        if (offset > size) return ByteRange{data + size, 0};
        size_t left = size - offset;
        return ByteRange{data + offset, count < left ? count : left};
    }
    // Offset of the first byte equal to value at or after from, or size when none.
    size_t Find(size_t from, uint8_t value) const
    {
        for (size_t i = from; i < size; ++i)
            if (data[i] == value) return i;
        return size;
    }
};
