// Names against simple patterns: '*' stands for any run of characters, ASCII
// letters are equal whatever their case, and every other character stands for
// itself; a caller may read more into a pattern through its own element. The names are 8-bit
// or UTF-16 text, the patterns 8-bit. Portable.
#pragma once
#include <cstddef>

template <typename Char>
constexpr Char FoldedAsciiLetter(Char c)
{
    return c >= Char('A') && c <= Char('Z') ? Char(c - Char('A') + Char('a')) : c;
}

// The pattern's '*' over the name, with what lies between the stars left to
// element: element.Match(&pattern, &name) matches the pattern's next piece
// against the name's next character, one character for every piece, and moves
// both past them when they match; element.Length(name) is how many units the
// name's character at name takes.
template <typename Char, typename Element>
bool MatchesStarPattern(const char *pattern, const Char *name, const Element &element)
{
    // Backtracks only to the last '*', so a match costs at most pattern × name steps.
    const char *afterStar = nullptr;
    const Char *starMatchEnd = nullptr;
    while (*name) {
        if (*pattern == '*') {
            afterStar = ++pattern;
            starMatchEnd = name;
            continue;
        }
        if (*pattern && element.Match(&pattern, &name)) continue;
        if (!afterStar) return false;
        pattern = afterStar;
        starMatchEnd += element.Length(starMatchEnd);
        name = starMatchEnd;
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

// One unit of the pattern for one unit of the name: the same character whatever an ASCII letter's case.
template <typename Char>
struct NamePatternUnit {
    bool Match(const char **pattern, const Char **name) const
    {
        Char expected = Char(static_cast<unsigned char>(**pattern));
        if (FoldedAsciiLetter(expected) != FoldedAsciiLetter(**name)) return false;
        ++*pattern;
        ++*name;
        return true;
    }
    size_t Length(const Char *) const { return 1; }
};

template <typename Char>
bool MatchesNamePattern(const char *pattern, const Char *name)
{
    return MatchesStarPattern(pattern, name, NamePatternUnit<Char>());
}
