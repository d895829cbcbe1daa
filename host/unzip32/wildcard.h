// Entry names against the patterns of the archiver interface, as archivers
// match them: '*' any run of characters, folder separators included, '?' one
// character, and ASCII letters equal whatever their case.
#pragma once

bool MatchesWildcard(const char *pattern, const char *name);
