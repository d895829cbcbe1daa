#include "art/tags/base64.h"

namespace {

const uint8_t kWhitespace = 64;
const uint8_t kPadding = 65;
const uint8_t kOther = 66;
const uint32_t kBitsPerCharacter = 6;
const uint32_t kBitsPerByte = 8;
const size_t kGroupCharacters = 4;
const size_t kGroupBytes = 3;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kWhitespaceCharacters[] = " \t\n\r\f\v";

// What each byte stands for: its value in the alphabet, or one of the marks above.
struct CharacterTable {
    uint8_t value[256];
};

constexpr CharacterTable MakeCharacterTable()
{
    CharacterTable table = {};
    for (uint8_t &value : table.value) value = kOther;
    for (uint8_t i = 0; kAlphabet[i]; ++i) table.value[uint8_t(kAlphabet[i])] = i;
    for (const char *c = kWhitespaceCharacters; *c; ++c) table.value[uint8_t(*c)] = kWhitespace;
    table.value[uint8_t('=')] = kPadding;
    return table;
}

constexpr CharacterTable kCharacters = MakeCharacterTable();

uint8_t Classify(uint8_t c)
{
    return kCharacters.value[c];
}

// The next decoded byte; false at the padding or the end of the text.
bool NextByte(Base64Cursor *cursor, uint8_t *byte)
{
    while (cursor->bitCount < kBitsPerByte) {
        if (cursor->at >= cursor->text.size) return false;
        uint8_t value = Classify(cursor->text.data[cursor->at++]);
        if (value == kWhitespace) continue;
        if (value >= kPadding) return false;
        cursor->bits = (cursor->bits << kBitsPerCharacter) | value;
        cursor->bitCount += kBitsPerCharacter;
    }
    cursor->bitCount -= kBitsPerByte;
    *byte = uint8_t(cursor->bits >> cursor->bitCount);
    cursor->bits &= (1u << cursor->bitCount) - 1;
    return true;
}

// Decodes whole groups of four alphabet characters while no bits are left over,
// three bytes at a time; stops at anything else for NextByte to take.
size_t ReadWholeGroups(Base64Cursor *cursor, uint8_t *out, size_t count)
{
    size_t written = 0;
    const uint8_t *text = cursor->text.data;
    while (cursor->bitCount == 0 && count - written >= kGroupBytes && cursor->text.Has(cursor->at, kGroupCharacters)) {
        const uint8_t *group = text + cursor->at;
        uint8_t a = Classify(group[0]), b = Classify(group[1]), c = Classify(group[2]), d = Classify(group[3]);
        if ((a | b | c | d) >= kWhitespace) break;
        uint32_t bits = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | d;
        out[written] = uint8_t(bits >> 16);
        out[written + 1] = uint8_t(bits >> 8);
        out[written + 2] = uint8_t(bits);
        written += kGroupBytes;
        cursor->at += kGroupCharacters;
    }
    return written;
}

}  // namespace

bool MeasureBase64(ByteRange text, size_t *decodedLength)
{
    size_t characters = 0;
    size_t padding = 0;
    for (size_t i = 0; i < text.size; ++i) {
        uint8_t value = Classify(text.data[i]);
        if (value == kOther) return false;
        if (value == kPadding)
            ++padding;
        else if (value != kWhitespace) {
            if (padding) return false;
            ++characters;
        }
    }
    size_t last = characters % kGroupCharacters;
    if (last == 1) return false;
    if (padding && (last == 0 || last + padding > kGroupCharacters)) return false;
    *decodedLength = characters / kGroupCharacters * kGroupBytes + (last ? last - 1 : 0);
    return true;
}

Base64Cursor StartBase64(ByteRange text)
{
    return Base64Cursor{text, 0, 0, 0};
}

// The loops work on a copy of the cursor, which the compiler can keep in registers.
bool ReadBase64(Base64Cursor *cursor, uint8_t *out, size_t count)
{
    Base64Cursor local = *cursor;
    size_t i = 0;
    while (i < count) {
        i += ReadWholeGroups(&local, out + i, count - i);
        if (i == count || !NextByte(&local, out + i)) break;
        ++i;
    }
    *cursor = local;
    return i == count;
}

bool SkipBase64(Base64Cursor *cursor, uint64_t count)
{
    Base64Cursor local = *cursor;
    uint8_t byte = 0;
    uint64_t i = 0;
    while (i < count && NextByte(&local, &byte)) ++i;
    *cursor = local;
    return i == count;
}
