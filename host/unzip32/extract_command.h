// The command line of the memory extraction: options (words that begin with
// '-') are the caller's business and skipped; the two names, each a word or
// a text in double quotes, are the archive's path and the entry's pattern,
// read as the finds read theirs (host/unzip32/wildcard.h).
#pragma once
#include <string>

// False unless exactly two names are given and every quote is closed.
bool ParseExtractCommand(const char *commandLine, std::string *archive, std::string *entryPattern);
