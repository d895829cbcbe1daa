#include "host/unzip32/extract_command.h"

#include <cstring>
#include <vector>

static const char kBlanks[] = " \t";

bool ParseExtractCommand(const char *commandLine, std::string *archive, std::string *entryPattern)
{
    if (!commandLine) return false;
    std::vector<std::string> names;
    const char *p = commandLine;
    for (;;) {
        p += strspn(p, kBlanks);
        if (!*p) break;
        if (*p == '"') {
            const char *close = strchr(p + 1, '"');
            if (!close) return false;
            names.emplace_back(p + 1, close);
            p = close + 1;
        } else {
            size_t length = strcspn(p, kBlanks);
            if (*p != '-') names.emplace_back(p, length);
            p += length;
        }
    }
    if (names.size() != 2) return false;
    *archive = names[0];
    *entryPattern = names[1];
    return true;
}
