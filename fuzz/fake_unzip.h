// A fake archive library for the band's zip search and extraction, driven by one
// input, so that names, sizes, answers and the extraction's count all come from
// outside. The input, read with the bounds of a ByteRange (0 past its end):
//   byte 0   bit 0: the archive does not open; bit 1: the heap refuses every block;
//            bits 2-3: the ANSI code page (1252, 932, 950, 65001)
//   byte 1   the extraction's answer (0 success)
//   then entries in listing order, each:
//     1 byte   the find's answer for it: 0xFF ends the listing (-1), any other as it is
//     4 bytes  uncompressed size, little-endian
//     4 bytes  compressed size
//     4 bytes  the count of bytes the extraction reports written
//     2 bytes  name length, then the name: written into the record as it stands,
//              unterminated when it fills the record to its end
//     2 bytes  content length, then the content the extraction writes
// The extraction reads its command line as the stand-in does and writes the
// first listed entry that its pattern matches, in the input's code page; when
// the command line does not parse or matches no entry, it answers
// kFakeNoEntry whatever byte 1 says. The heap also refuses blocks larger than
// kFakeHeapLimit.
#pragma once
#include <cstddef>

#include "art/zip/unzip_seam.h"

const size_t kFakeHeapLimit = 64 << 10;
const int kFakeNoEntry = 0x8004;

// The library over input, which must outlive its use; the code page the input names.
const UnzipSeam &StartFakeUnzip(ByteRange input, unsigned *codePage);
// True when every archive opened was closed and every block handed out was released.
bool FakeUnzipBalanced();
// The command line of the last extraction, empty before any.
const char *FakeUnzipLastCommand();
