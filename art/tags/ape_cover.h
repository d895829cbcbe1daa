// The picture inside the value of an APE cover art item: the value begins with an
// 8-bit file name ended by a NUL, and the picture bytes follow it directly.
#pragma once
#include "common/byte_reader.h"

// True with *picture set to the bytes after the name's NUL; false when the name
// does not end within the value.
bool SplitApeCoverItem(ByteRange value, ByteRange *picture);
