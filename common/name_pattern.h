// Names against simple patterns: '*' stands for any run of characters, '?' for
// one character where the caller asks for it, ASCII letters are equal whatever
// their case, and every other character stands for itself. The names are 8-bit
// or UTF-16 text, the patterns 8-bit. Portable.
#pragma once

template <typename Char>
constexpr Char FoldedAsciiLetter(Char c)
{
    return c >= Char('A') && c <= Char('Z') ? Char(c - Char('A') + Char('a')) : c;
}

template <typename Char>
bool MatchesNamePattern(const char *pattern, const Char *name, bool questionMarkIsWildcard)
{
    // Backtracks only to the last '*', so a match costs at most pattern × name steps.
    const char *afterStar = nullptr;
    const Char *starMatchEnd = nullptr;
    while (*name) {
        Char expected = Char(static_cast<unsigned char>(*pattern));
        if (*pattern == '*') {
            afterStar = ++pattern;
            starMatchEnd = name;
        } else if (*pattern && ((questionMarkIsWildcard && *pattern == '?') ||
                                FoldedAsciiLetter(expected) == FoldedAsciiLetter(*name))) {
            ++pattern;
            ++name;
        } else if (afterStar) {
            pattern = afterStar;
            name = ++starMatchEnd;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}
