// Taking one entry of a zip archive out into memory through the archive library.
// Portable; on the archive library's one thread.
#pragma once
#include <functional>

#include "art/zip/unzip_seam.h"
#include "art/zip/zip_find.h"

// Takes the bytes the library wrote, which last only for the call; false when
// they are not what was looked for.
typedef std::function<bool(const void *bytes, uint32_t count)> ZipBytesSink;

// Extracts the entry record describes into a buffer of its recorded size and hands
// keep as many bytes as the library reports written (never more than the buffer).
// The name, in the ANSI code page given, goes to the library as a pattern that
// matches it alone: each "[" that is a character of its own is written "[[]".
// False, without calling keep, for an entry of size 0, one whose size is over
// kMaxPictureBytes or more than deflate can make of its compressed size, one
// whose command line does not fit the library's buffer (nothing is allocated for
// these), a buffer that cannot be had, or an extraction that fails; false too
// when keep refuses the bytes.
bool ExtractZipEntry(const UnzipSeam &unzip, const char *archive, const UnzipRecord &record, unsigned codePage,
                     const ZipBytesSink &keep);
