/*
 * Builds each logged call into one text line, holds the lines in a deque that drops its oldest
 * beyond kCallLogLines, and joins them on request.
 */
#include "host/bass/call_log.h"

#include <cstring>
#include <deque>

static std::deque<std::string> lines;

void AppendCall(const char *name, std::initializer_list<std::string> arguments)
{
    std::string line = name;
    line += '(';
    for (const std::string &argument : arguments) {
        if (&argument != arguments.begin()) line += ", ";
        line += argument;
    }
    line += ')';
    lines.push_back(line);
    if (lines.size() > kCallLogLines) lines.pop_front();
}

int CopyCallLog(char *buffer, int capacity)
{
    std::string text;
    for (const std::string &line : lines) text += line + '\n';
    if (buffer && capacity > 0) {
        // One byte is kept for the NUL: capacity 4 and text "abcdef" copy 3 bytes.
        size_t count = text.size() < size_t(capacity) ? text.size() : size_t(capacity) - 1;
        memcpy(buffer, text.data(), count);
        buffer[count] = '\0';
    }
    return int(text.size());
}

void ClearCallLines()
{
    lines.clear();
}
