// The picture names looked for in an archive and in the track's folder, in
// order; each is tried only when its bit is set in that source's flag word.
// A ".jpeg" spelling shares its ".jpg" name's bit and is tried right after it.
// Portable.
#pragma once
#include "common/name_pattern.h"

struct PictureName {
    const wchar_t *name;
    const char *pattern;  // the same name as 8-bit text, matched against the folder's and the archive's names
    int mask;
    bool wildcard;
};

constexpr PictureName kPictureNames[] = {
    {L"folder.jpg", "folder.jpg", 0x0002, false},
    {L"folder.jpeg", "folder.jpeg", 0x0002, false},
    {L"cover.jpg", "cover.jpg", 0x0004, false},
    {L"cover.jpeg", "cover.jpeg", 0x0004, false},
    {L"*.jpg", "*.jpg", 0x0001, true},
    {L"*.jpeg", "*.jpeg", 0x0001, true},
    {L"folder.png", "folder.png", 0x0200, false},
    {L"cover.png", "cover.png", 0x0400, false},
    {L"*.png", "*.png", 0x0100, true},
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
    return MatchesNamePattern(pattern, name, false);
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

// What each picture name matched first among the names of one walk of a folder
// or an archive: the walk's entry, where matched is true.
template <typename Entry>
struct PictureNameMatches {
    bool matched[kPictureNameCount];
    Entry entries[kPictureNameCount];
};

// Offers entry, whose name is name, to each name enabled in flags from firstName
// on that has not matched yet; false once every one of them has matched.
template <typename Entry, typename Char>
bool MatchPictureNames(PictureNameMatches<Entry> *matches, int flags, int firstName, const Char *name,
                       const Entry &entry)
{
    bool unmatched = false;
    for (int i = firstName; i < kPictureNameCount; ++i) {
        if (!(flags & kPictureNames[i].mask) || matches->matched[i]) continue;
        if (MatchesPictureName(kPictureNames[i].pattern, name)) {
            matches->matched[i] = true;
            matches->entries[i] = entry;
        } else {
            unmatched = true;
        }
    }
    return unmatched;
}
