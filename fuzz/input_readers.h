// Each reader of outside bytes driven over one whole input, as its fuzz target
// drives it; the native unit tests replay the corpora and cut fixtures through the
// same functions. Every byte a reader hands back is read, so that a range reaching
// outside the input shows under AddressSanitizer; the input must lie in a block of
// its own exact size for that. Each returns the number of picture or entry bytes
// handed back.
#pragma once
#include <cstddef>

#include "common/byte_reader.h"

// As an ID3v2 tag: every frame decoded as a picture frame and the front cover
// chosen, again with each of the first allocations failing, and the whole input
// through the unsynchronisation decoder.
size_t ReadAsId3v2Tag(ByteRange input);
// As an MP4 file: the first cover of the atom walk.
size_t ReadAsMp4File(ByteRange input);
// As the value of an APE cover art item: the picture after the file name.
size_t ReadAsApeCoverItem(ByteRange input);
// As a zip archive: its directory, every name against the plug-in's patterns, and
// every entry small enough extracted.
size_t ReadAsZipArchive(ByteRange input);
// As a JPEG: the orientation its Exif segment gives (0 for none).
size_t ReadAsJpegOrientation(ByteRange input);
// As the Vorbis comments BASS serves for tag type 2: the picture they hold.
size_t ReadAsVorbisComments(ByteRange input);
// As a whole file played through the stand-in library: the ID3v2 tag it serves (at
// the start or in a WAV or AIFF chunk) and its front-cover "APIC" picture, the FLAC
// pictures, the APE cover item's picture, and the picture of the Ogg comment header.
size_t ReadAsTaggedFile(ByteRange input);
// As the listing of a fake archive library (fuzz/fake_unzip.h): the band's search
// for a root entry under every pattern, and the extraction of each entry found.
// Traps when a name taken is not a root name, or an archive or buffer is left behind.
size_t ReadAsZipListing(ByteRange input);
// As a settings file (fuzz/fake_profile_store.h): the settings read, written back
// and read again. Traps when a value lies outside its range or the second reading
// differs from the first.
size_t ReadAsSettingsFile(ByteRange input);
// As an encoded picture: its format and claimed size.
size_t ReadAsPictureHeader(ByteRange input);
// As a DSF file: the ID3v2 tag at its metadata offset and its front-cover "APIC"
// picture, again with each of the first allocations failing.
size_t ReadAsDsfFile(ByteRange input);
// As an ASF (WMA) file: its Header Object and the "WM/Picture" it holds, again with
// each of the first allocations failing.
size_t ReadAsAsfFile(ByteRange input);
