/*
 * Matches a whole name against a pattern in one forward scan, folding ASCII case only and
 * allocating nothing.
 */
#include "host/unzip32/wildcard.h"

static char Folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Backtracks only to the last '*', so a match costs at most pattern × name steps.
bool MatchesWildcard(const char *pattern, const char *name)
{
    const char *afterStar = nullptr;
    const char *starMatchEnd = nullptr;
    while (*name) {
        if (*pattern == '*') {
            afterStar = ++pattern;
            starMatchEnd = name;
        } else if (*pattern && (*pattern == '?' || Folded(*pattern) == Folded(*name))) {
            ++pattern;
            ++name;
        } else if (afterStar) {
            pattern = afterStar;
            // The last star takes in one more character: "*ab" against "aab" fails at index 1,
            // then matches "ab" from there.
            name = ++starMatchEnd;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}
