// The calls that reached the stand-in's BASS entries, one line each, the last
// kCallLogLines of them. Owner: call_log.cpp, process-wide for the life of the DLL.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

const size_t kCallLogLines = 512;

// Text of one logged argument: integers in decimal, texts as they are given.
inline std::string CallArgument(uint64_t value)
{
    return std::to_string(value);
}
inline std::string CallArgument(const std::string &text)
{
    return text;
}

// Appends the line "name(argument, argument, ...)".
void AppendCall(const char *name, std::initializer_list<std::string> arguments);

template <typename... Args>
void LogCall(const char *name, const Args &...args)
{
    AppendCall(name, {CallArgument(args)...});
}

// Copies the lines, each ended by '\n', into buffer (cut to capacity, NUL-ended);
// answers the full text's length.
int CopyCallLog(char *buffer, int capacity);
void ClearCallLines();
