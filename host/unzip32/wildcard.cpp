#include "host/unzip32/wildcard.h"

#include <cstddef>

#include "common/name_pattern.h"

namespace {

// A one-byte character as its byte, a two-byte one as its lead byte × 256 + the second byte.
typedef unsigned Character;

Character OtherCaseOf(Character c)
{
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : FoldedAsciiLetter(c);
}

// A letter lies in the range when it does in either case.
bool InRange(Character c, Character low, Character high)
{
    Character other = OtherCaseOf(c);
    return (low <= c && c <= high) || (low <= other && other <= high);
}

// A piece of an archiver's pattern, '?', a set or a character, against one character of the name.
struct ArchiverPiece {
    LeadBytePredicate isLeadByte;

    size_t Length(const char *at) const { return isLeadByte(static_cast<unsigned char>(*at)) && at[1] ? 2 : 1; }

    Character At(const char *at) const
    {
        Character first = static_cast<unsigned char>(at[0]);
        return Length(at) == 2 ? first << 8 | static_cast<unsigned char>(at[1]) : first;
    }

    // The ']' that ends the set opened at open, or null when none does.
    const char *SetEnd(const char *open) const
    {
        const char *at = open + 1;
        if (*at == ']') ++at;
        for (; *at; at += Length(at))
            if (*at == ']') return at;
        return nullptr;
    }

    bool InSet(const char *member, const char *end, Character c) const
    {
        while (member < end) {
            Character low = At(member), high = low;
            member += Length(member);
            if (*member == '-' && member + 1 < end) {
                high = At(member + 1);
                member += 1 + Length(member + 1);
            }
            if (InRange(c, low, high)) return true;
        }
        return false;
    }

    bool Match(const char **pattern, const char **name) const
    {
        const char *piece = *pattern;
        const char *setEnd = *piece == '[' ? SetEnd(piece) : nullptr;
        Character c = At(*name);
        bool matches = setEnd ? InSet(piece + 1, setEnd, c) : *piece == '?' || InRange(c, At(piece), At(piece));
        if (!matches) return false;
        *pattern = setEnd ? setEnd + 1 : piece + Length(piece);
        *name += Length(*name);
        return true;
    }
};

}  // namespace

bool NoLeadBytes(unsigned char)
{
    return false;
}

bool MatchesWildcard(const char *pattern, const char *name, LeadBytePredicate isLeadByte)
{
    return MatchesStarPattern(pattern, name, ArchiverPiece{isLeadByte});
}
