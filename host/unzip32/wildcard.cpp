#include "host/unzip32/wildcard.h"

#include "common/name_pattern.h"

bool MatchesWildcard(const char *pattern, const char *name)
{
    return MatchesNamePattern(pattern, name, true);
}
