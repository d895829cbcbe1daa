// The longest input the fuzz targets of the tag readers try unless told otherwise:
// long enough for the MP4 atom count cap (50,000 atoms of 8 bytes), the FLAC block
// cap and the ID3v2 frame cap, which libFuzzer's default of 4 KiB never reaches.
#pragma once
#include <cstring>

inline const char kMaxLenFlag[] = "-max_len=";
inline const char kDefaultMaxLen[] = "-max_len=524288";

// Adds the default to the command line before libFuzzer reads it, unless one is given.
inline void DefaultMaxLen(int *argc, char ***argv)
{
    for (int i = 1; i < *argc; ++i)
        if (strncmp((*argv)[i], kMaxLenFlag, sizeof kMaxLenFlag - 1) == 0) return;
    static char **extended = new char *[size_t(*argc) + 2];
    for (int i = 0; i < *argc; ++i) extended[i] = (*argv)[i];
    extended[*argc] = const_cast<char *>(kDefaultMaxLen);
    extended[*argc + 1] = nullptr;
    ++*argc;
    *argv = extended;
}
