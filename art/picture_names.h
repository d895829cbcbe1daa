// The picture names looked for in an archive and in the track's folder, in
// order; each is tried only when its bit is set in that source's flag word.
#pragma once

struct PictureName {
    const wchar_t *name;
    int mask;
    bool wildcard;
};

static const PictureName kPictureNames[] = {
    {L"folder.jpg", 0x0002, false},
    {L"cover.jpg", 0x0004, false},
    {L"*.jpg", 0x0001, true},
    {L"folder.png", 0x0200, false},
    {L"cover.png", 0x0400, false},
    {L"*.png", 0x0100, true},
};
