// The comment header of an Ogg Vorbis or Opus file, as the stand-in bass.dll serves
// it for tag type 2: the packet is put together from the first logical stream's
// pages, and its comments are laid out as BASS lays them out. The pages' checksums
// are not checked, so that crafted pages and fuzzed ones reach the packet reader.
// No windows.h, so that it builds natively too.
#pragma once
#include <string>

#include "common/byte_reader.h"

// Each comment of the file's comment header followed by a NUL, then one more NUL;
// empty when the file is no Ogg Vorbis or Opus stream, or its first two packets are
// damaged or cut. A comment holding a NUL, or none at all, is left out, since it
// would end the block early.
std::string LocateOggComments(ByteRange file);
