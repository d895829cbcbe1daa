// The picture names looked for in an archive and in the track's folder, in
// order; each is tried only when its bit is set in that source's flag word.
// A ".jpeg" spelling shares its ".jpg" name's bit and is tried right after it.
// Names are compared without regard to the case of their letters. Portable.
#pragma once
#include "common/name_pattern.h"

// What a picture name is matched as.
enum PictureNameForm {
    kNameFixed,  // the pattern: letters without case, "*" any run of characters
    kNameTrack,  // the track's name, then the pattern (its extension)
    kNameAlbum,  // the album's name, then the pattern
};

struct PictureName {
    const char *pattern;
    int mask;
    PictureNameForm form;
};

// Under each flag the named pictures come first, the first one the listing gives last.
constexpr PictureName kPictureNames[] = {
    {"folder.jpg", 0x0002, kNameFixed},
    {"folder.jpeg", 0x0002, kNameFixed},
    {"cover.jpg", 0x0004, kNameFixed},
    {"cover.jpeg", 0x0004, kNameFixed},
    {"front.jpg", 0x0001, kNameFixed},
    {"front.jpeg", 0x0001, kNameFixed},
    {".jpg", 0x0001, kNameTrack},
    {".jpeg", 0x0001, kNameTrack},
    {".jpg", 0x0001, kNameAlbum},
    {".jpeg", 0x0001, kNameAlbum},
    {"AlbumArt_*_Large.jpg", 0x0001, kNameFixed},
    {"*.jpg", 0x0001, kNameFixed},
    {"*.jpeg", 0x0001, kNameFixed},
    {"folder.png", 0x0200, kNameFixed},
    {"cover.png", 0x0400, kNameFixed},
    {"front.png", 0x0100, kNameFixed},
    {".png", 0x0100, kNameTrack},
    {".png", 0x0100, kNameAlbum},
    {"*.png", 0x0100, kNameFixed},
};

// The names of the track and of its album that pictures are named after, for
// the kNameTrack and kNameAlbum names; an empty one names no picture.
template <typename Char>
struct TrackNames {
    const Char *track;
    const Char *album;
};

constexpr int kPictureNameCount = int(sizeof kPictureNames / sizeof kPictureNames[0]);

// The flag word that enables every name.
constexpr int AllPictureNames()
{
    int all = 0;
    for (const PictureName &picture : kPictureNames) all |= picture.mask;
    return all;
}

// True when name (an archive's 8-bit or a folder's UTF-16 name) is the picture
// name pattern: letters compared without case, "*" any run of characters, and
// every other character taken literally.
template <typename Char>
bool MatchesPictureName(const char *pattern, const Char *name)
{
    return MatchesNamePattern(pattern, name);
}

// Offers tryName the index of each name enabled in flags, from firstName on, in
// order, until it answers true: that index, or kPictureNameCount when none did.
template <typename TryName>
int FirstPictureName(int flags, int firstName, TryName tryName)
{
    for (int i = firstName; i < kPictureNameCount; ++i)
        if ((flags & kPictureNames[i].mask) && tryName(i)) return i;
    return kPictureNameCount;
}

// True when flags enable a name from firstName on.
inline bool AnyPictureNameFrom(int flags, int firstName)
{
    return FirstPictureName(flags, firstName, [](int) { return true; }) != kPictureNameCount;
}

// What each picture name matched first among the names of one walk of a folder
// or an archive: the walk's entry, where matched is true.
template <typename Entry>
struct PictureNameMatches {
    bool matched[kPictureNameCount];
    Entry entries[kPictureNameCount];
};

// True when name is the track's or the album's name, letters compared without
// case and every character taken literally, followed by the pattern.
template <typename Char>
bool MatchesNamedPicture(const Char *named, const char *pattern, const Char *name)
{
    if (!named || !*named) return false;
    for (; *named; ++named, ++name)
        if (!*name || FoldedAsciiLetter(*named) != FoldedAsciiLetter(*name)) return false;
    return MatchesNamePattern(pattern, name);
}

template <typename Char>
bool MatchesPictureName(const PictureName &picture, const TrackNames<Char> &names, const Char *name)
{
    switch (picture.form) {
    case kNameTrack:
        return MatchesNamedPicture(names.track, picture.pattern, name);
    case kNameAlbum:
        return MatchesNamedPicture(names.album, picture.pattern, name);
    case kNameFixed:
        break;
    }
    return MatchesPictureName(picture.pattern, name);
}

// The extensions every picture name ends in.
constexpr const char *kPictureExtensions[] = {".jpg", ".jpeg", ".png"};

// True when name ends in one of them, letters compared without case.
template <typename Char>
bool HasPictureExtension(const Char *name)
{
    const Char *dot = nullptr;
    for (const Char *at = name; *at; ++at)
        if (*at == Char('.')) dot = at;
    if (!dot) return false;
    for (const char *extension : kPictureExtensions)
        if (MatchesNamePattern(extension, dot)) return true;
    return false;
}

// Offers entry, whose name is name, to each name enabled in flags from firstName
// on that has not matched yet; false once every one of them has matched.
template <typename Entry, typename Char>
bool MatchPictureNames(PictureNameMatches<Entry> *matches, int flags, int firstName, const TrackNames<Char> &names,
                       const Char *name, const Entry &entry)
{
    // Most entries of a large folder or archive are no pictures: they meet no name.
    if (!HasPictureExtension(name)) return true;
    bool unmatched = false;
    for (int i = firstName; i < kPictureNameCount; ++i) {
        if (!(flags & kPictureNames[i].mask) || matches->matched[i]) continue;
        if (MatchesPictureName(kPictureNames[i], names, name)) {
            matches->matched[i] = true;
            matches->entries[i] = entry;
        } else {
            unmatched = true;
        }
    }
    return unmatched;
}
