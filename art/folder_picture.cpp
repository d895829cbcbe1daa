#include "art/folder_picture.h"

#include <wchar.h>

#include <memory>
#include <new>

#include "art/picture_file.h"
#include "art/picture_names.h"
#include "common/win32_scope.h"

// The full name of a folder's file; false when it would not fit the name buffer.
static bool FolderFileName(const wchar_t *folder, const wchar_t *name, wchar_t *fullName)
{
    int length = _snwprintf(fullName, kPictureFileNameCapacity, L"%ls\\%ls", folder, name);
    return length >= 0 && length < kPictureFileNameCapacity;
}

// A directory search matches a pattern against an entry's short name too.
static bool MatchEntry(PictureNameMatches<WIN32_FIND_DATAW> *matches, const FolderSearch &search,
                       const WIN32_FIND_DATAW &entry)
{
    TrackNames<wchar_t> names = {search.trackName, search.albumName};
    bool goOn = MatchPictureNames(matches, search.names, search.firstName, names, entry.cFileName, entry);
    if (goOn && entry.cAlternateFileName[0])
        goOn = MatchPictureNames(matches, search.names, search.firstName, names, entry.cAlternateFileName, entry);
    return goOn;
}

static void MatchFolder(const FolderSearch &search, const KeepReading &goOn,
                        PictureNameMatches<WIN32_FIND_DATAW> *matches)
{
    wchar_t pattern[kPictureFileNameCapacity];
    if (!FolderFileName(search.folder, L"*", pattern)) return;
    WIN32_FIND_DATAW entry;
    FileSearch listing(pattern, &entry);
    if (!listing.found()) return;
    while (MatchEntry(matches, search, entry) && goOn() && listing.next(&entry)) {
    }
}

OwnedStream FindFolderPicture(const FolderSearch &search, const KeepReading &goOn,
                              const std::function<bool(IStream *picture)> &takes)
{
    // Large: kept off the worker's stack.
    std::unique_ptr<PictureNameMatches<WIN32_FIND_DATAW>> matches(new (std::nothrow)
                                                                      PictureNameMatches<WIN32_FIND_DATAW>());
    if (!matches) return OwnedStream();
    MatchFolder(search, goOn, matches.get());
    OwnedStream picture;
    FirstPictureName(search.names, search.firstName, [&](int index) {
        if (!matches->matched[index]) return false;
        wchar_t fullName[kPictureFileNameCapacity];
        if (!FolderFileName(search.folder, matches->entries[index].cFileName, fullName)) return false;
        picture = ReadPictureFile(fullName, goOn);
        if (picture.get() && takes(picture.get())) return true;
        picture = OwnedStream();
        return false;
    });
    return picture;
}
