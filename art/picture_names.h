// The picture names looked for in an archive and in the track's folder, in
// order; each is tried only when its bit is set in that source's flag word.
// A ".jpeg" spelling shares its ".jpg" name's bit and is tried right after it.
// Portable.
#pragma once

struct PictureName {
    const wchar_t *name;
    const char *archivePattern;  // the same name as the archive library takes it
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

// Offers tryName each name enabled in flags, from index firstName on, in order,
// until it answers true: the index of that name, or kPictureNameCount when none did.
template <typename TryName>
int FirstPictureName(int flags, int firstName, TryName tryName)
{
    for (int i = firstName; i < kPictureNameCount; ++i)
        if ((flags & kPictureNames[i].mask) && tryName(kPictureNames[i])) return i;
    return kPictureNameCount;
}
