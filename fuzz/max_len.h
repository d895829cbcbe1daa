// The longest input a fuzz target tries unless told otherwise: long enough for the
// MP4 atom count cap (50,000 atoms of 8 bytes), the FLAC block cap, the ID3v2 frame
// cap, a JPEG frame header behind large ICC and XMP segments, an Exif directory at
// the end of its 64 KB segment and Vorbis comments of 64 KB, which libFuzzer's
// default of 4 KiB never reaches. A target takes it by including this header in its
// one source, which then defines the target's initialisation.
#pragma once
#include <cstring>

inline const char kMaxLenFlag[] = "-max_len=";
inline const char kDefaultMaxLen[] = "-max_len=524288";

// Adds the default to the command line before libFuzzer reads it, unless one is given.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    for (int i = 1; i < *argc; ++i)
        if (strncmp((*argv)[i], kMaxLenFlag, sizeof kMaxLenFlag - 1) == 0) return 0;
    static char **extended = new char *[size_t(*argc) + 2];
    for (int i = 0; i < *argc; ++i) extended[i] = (*argv)[i];
    extended[*argc] = const_cast<char *>(kDefaultMaxLen);
    extended[*argc + 1] = nullptr;
    ++*argc;
    *argv = extended;
    return 0;
}
