// Every reader of outside bytes by the name of its fuzz target, for the tests that
// feed all of them the same inputs.
#pragma once
#include <cstddef>

#include "fuzz/input_readers.h"

struct InputReader {
    const char *fuzzTarget;  // its corpus is fuzz/corpus/<fuzzTarget>/
    size_t (*read)(ByteRange input);
    // Its input describes a fake library or store rather than being a file: the
    // cut media files say nothing about it, its corpus does.
    bool readsDescription = false;
};

const InputReader kInputReaders[] = {
    {"id3v2_fuzz", ReadAsId3v2Tag},
    {"mp4_fuzz", ReadAsMp4File},
    {"ape_fuzz", ReadAsApeCoverItem},
    {"zip_fuzz", ReadAsZipArchive},
    {"tagged_file_fuzz", ReadAsTaggedFile},
    {"jpeg_orientation_fuzz", ReadAsJpegOrientation},
    {"vorbis_picture_fuzz", ReadAsVorbisComments},
    {"zip_listing_fuzz", ReadAsZipListing, true},
    {"settings_fuzz", ReadAsSettingsFile, true},
    {"picture_header_fuzz", ReadAsPictureHeader},
    {"dsf_fuzz", ReadAsDsfFile},
    {"asf_fuzz", ReadAsAsfFile},
};
