// The first entry in a zip archive's root whose name matches a pattern and can
// travel inside the double quotes of the extraction's command line. Portable; on
// the archive library's one thread.
#pragma once
#include "art/zip/unzip_seam.h"

// True when the name, in the given ANSI code page, names an entry of the root that
// the command line can carry: no folder separator ("/", or "\" as a character of
// its own, never the second byte of a double-byte character), no drive or stream
// colon, no double quote.
bool IsRootEntryName(const char *name, unsigned codePage);

// True when such an entry was found; record then describes it. The archive is
// opened and closed within the call.
bool FindZipPicture(const UnzipSeam &unzip, const char *archivePath, const char *pattern, unsigned codePage,
                    UnzipRecord *record);
