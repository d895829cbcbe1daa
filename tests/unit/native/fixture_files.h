// Reading the media fixtures that real writers made, and what they are known to hold.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/unit/native/tag_test_bytes.h"

inline Bytes ReadFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes Fixture(const std::string &name)
{
    return ReadFile(std::filesystem::path(FIXTURE_DIR) / name);
}

// What the fixture script read back from a fixture: expected/<file>.<kind>.bin.
inline Bytes Expected(const std::string &name)
{
    return Fixture("expected/" + name);
}

// The fixtures whose ID3v2 tag holds an "APIC" frame, at the file's start or in a WAV
// or AIFF chunk, each with expected/<file>.apic.bin (the first picture) and
// expected/<file>.front.bin (the first front cover, else the first picture).
const char *const kId3v2ApicFixtures[] = {
    "ffmpeg_id3v23_apic.mp3",        "ffmpeg_id3v24_apic.mp3", "mutagen_two_apic_back_first.mp3",
    "eyed3_v24_back_then_front.mp3", "apic_and_ape.mp3",       "ffmpeg_id3_chunk.aiff",
    "mutagen_id3_chunk.wav"};

// The Ogg Vorbis and Opus fixtures, each with expected/<file>.comments (the comments
// as served for tag type 2) and expected/<file>.comment.bin (the picture they hold).
const char *const kOggFixtures[] = {"opusenc_picture.opus", "mutagen_vorbis_back_then_front.ogg",
                                    "mutagen_vorbis_large_cover.ogg", "vorbiscomment_coverart.ogg"};
