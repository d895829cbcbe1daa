// The picture file in the track's folder: one enumeration of the folder matches
// every picture name at once, then the names are tried in their order, each file
// read whole. Runs on the art worker: a large folder costs the player nothing.
#pragma once
#include <windows.h>

#include <functional>

#include "art/memory_stream.h"
#include "art/picture_file.h"

// The folder, which of its picture names to try (kPictureNames masks) from
// firstName on, and the track's and the album's names that pictures are named after.
struct FolderSearch {
    wchar_t folder[MAX_PATH];
    int names;
    int firstName;
    wchar_t trackName[MAX_PATH], albumName[MAX_PATH];
};

// The first file, in the order of the names, that matched its name (for each
// name the first entry the enumeration lists, by its long or its short name,
// as a directory search matches them), reads whole as a
// picture that can be drawn (ReadPictureFile), and that takes accepts; none when
// no name gives one. A name whose full path does not fit kPictureFileNameCapacity
// is passed over. The listing and the reads give up once goOn answers false.
OwnedStream FindFolderPicture(const FolderSearch &search, const KeepReading &goOn,
                              const std::function<bool(IStream *picture)> &takes);
