// The cover picture among the "WM/Picture" attributes in an ASF file's (WMA, WMV)
// Header Object: those of its Extended Content Description Object, and those of the
// Metadata Library Object inside its Header Extension Object, where a picture larger
// than 64 KB must go.
#pragma once
#include <cstdint>

#include "common/byte_reader.h"

// Real headers hold a dozen objects; the objects of a level after this many are not read.
const uint32_t kMaxAsfObjects = 1024;

// The first front cover in the header's order, else the first picture; null data
// when there is none. header: the Header Object from its GUID on. An object or
// attribute whose size runs past what holds it, or an object smaller than its own
// header, ends the reading of what holds it; a picture that cannot be split is
// passed over.
ByteRange FindAsfPicture(ByteRange header);
