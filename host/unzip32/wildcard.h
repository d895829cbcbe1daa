// Entry names against the patterns of the archiver interface, as archivers
// match them: '*' any run of characters, folder separators included, '?' one
// character, '[...]' one character of a set, and ASCII letters equal whatever
// their case, in sets too. A set ends at the first ']' after its first member,
// so "[]]" is ']' and "[[]" is '['; "a-z" within it is the range of characters
// from a to z, a '-' first or last a member; '!' and '^' are members like any
// other; a '[' that no ']' closes stands for itself. A lead byte of the names'
// code page and the byte after it are one character everywhere: for '?', in a
// set and under '*'.
#pragma once

// True for the bytes that begin a character of two in the names' code page.
typedef bool (*LeadBytePredicate)(unsigned char byte);

// The predicate of a code page whose every character is one byte.
bool NoLeadBytes(unsigned char byte);

bool MatchesWildcard(const char *pattern, const char *name, LeadBytePredicate isLeadByte = NoLeadBytes);
