// The picture names in the order the archive and the folder search try them.
#include "art/picture_names.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PictureNames, NamedPicturesComeBeforeTheFirstOneListedUnderEachBit)
{
    const struct {
        const char *pattern;
        int mask;
        PictureNameForm form;
    } expected[] = {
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
    ASSERT_EQ(std::size(kPictureNames), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::string(kPictureNames[i].pattern), expected[i].pattern);
        EXPECT_EQ(kPictureNames[i].mask, expected[i].mask);
        EXPECT_EQ(kPictureNames[i].form, expected[i].form);
    }
    EXPECT_EQ(AllPictureNames(), 1799) << "the flag words' default still enables every name";
}

// The track's and the album's names are taken literally, letters without case:
// a "[" or "*" in them is no pattern, and they match the whole name before the extension.
TEST(PictureNames, TrackAndAlbumNamesAreTakenLiterally)
{
    const PictureName trackJpg = kPictureNames[6], albumPng = kPictureNames[17];
    const struct {
        const char *track, *album, *name;
        bool track_jpg, album_png;
    } cases[] = {
        {"Song", "Zebra Album", "song.JPG", true, false},    {"Song", "Zebra Album", "Zebra Album.png", false, true},
        {"Song", "Zebra Album", "Song 2.jpg", false, false}, {"[Disc 1]", "a*", "[Disc 1].jpg", true, false},
        {"[Disc 1]", "a*", "D.jpg", false, false},           {"[Disc 1]", "a*", "abc.png", false, false},
        {"[Disc 1]", "a*", "a*.png", false, true},           {"", "", ".jpg", false, false},
    };
    for (const auto &c : cases) {
        TrackNames<char> names = {c.track, c.album};
        EXPECT_EQ(MatchesPictureName(trackJpg, names, c.name), c.track_jpg) << c.name;
        EXPECT_EQ(MatchesPictureName(albumPng, names, c.name), c.album_png) << c.name;
    }
}

TEST(PictureNames, MatchLettersWithoutCaseAndEveryOtherCharacterLiterally)
{
    const struct {
        const char *pattern;
        const char *name;
        bool matches;
    } cases[] = {
        {"folder.jpg", "FOLDER.JPG", true}, {"folder.jpg", "folder.jpeg", false},
        {"*.jpg", "a.b.JPG", true},         {"*.jpg", ".jpg", true},
        {"*.jpg", "x.jpg.bak", false},      {"*.jpg", "[Disc 1].jpg", true},
        {"cover.jpg", "cover?jpg", false},  {"c?ver.jpg", "cover.jpg", false},
        {"*.png", "\x95\x5C.png", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MatchesPictureName(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
        std::wstring wide(c.name, c.name + strlen(c.name));
        EXPECT_EQ(MatchesPictureName(c.pattern, wide.c_str()), c.matches) << c.pattern << " / " << c.name;
    }
}

// Every picture name ends in .jpg, .jpeg or .png: a walk passes over any other name at once.
TEST(PictureNames, OnlyNamesWithAPictureExtensionAreMatched)
{
    const struct {
        const char *name;
        bool picture;
    } cases[] = {
        {"a.JPG", true}, {"a.jpeg", true}, {".png", true},   {"a.b.Png", true}, {"a.jpg.bak", false},
        {"jpg", false},  {"a.gif", false}, {"a.jpe", false}, {"", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HasPictureExtension(c.name), c.picture) << c.name;
        std::wstring wide(c.name, c.name + strlen(c.name));
        EXPECT_EQ(HasPictureExtension(wide.c_str()), c.picture) << c.name;
    }
    for (const PictureName &name : kPictureNames) {
        std::string example = std::string(name.form == kNameFixed ? "" : "x") + name.pattern;
        EXPECT_TRUE(HasPictureExtension(example.c_str())) << name.pattern;
    }
}

// One walk matches every name: each takes the first entry that matches it, and
// the walk may stop once every enabled name has one.
TEST(PictureNames, OneWalkMatchesEveryNameWithItsFirstEntry)
{
    const char *walk[] = {"b.png", "Cover.jpg", "a.jpg", "folder.jpg", "cover.png", "folder.png", "later.jpg"};
    const TrackNames<char> names = {"later", "album"};
    PictureNameMatches<int> matches = {};
    int walked = 0;
    for (const char *name : walk) {
        ++walked;
        if (!MatchPictureNames(&matches, AllPictureNames(), 0, names, name, walked - 1)) break;
    }
    EXPECT_EQ(walked, 7) << "the .jpeg names never matched: the walk went on for them";
    // The entry each name took, -1 for none.
    const int expected[] = {3, -1, 1, -1, -1, -1, 6, -1, -1, -1, -1, 1, -1, 5, 4, -1, -1, -1, 0};
    for (int i = 0; i < kPictureNameCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(matches.matched[i], expected[i] >= 0);
        if (matches.matched[i]) EXPECT_EQ(matches.entries[i], expected[i]);
    }
    EXPECT_EQ(FirstPictureName(AllPictureNames(), 0, [&](int i) { return matches.matched[i]; }), 0);
    EXPECT_EQ(FirstPictureName(0x0004, 0, [&](int i) { return matches.matched[i]; }), 2) << "cover.jpg alone";
    EXPECT_EQ(FirstPictureName(AllPictureNames(), 3, [&](int i) { return matches.matched[i]; }), 6)
        << "from cover.jpeg on: the track's own picture";

    // With only names that match, the walk stops at the entry that matched the last of them.
    PictureNameMatches<int> cover = {};
    int coverWalked = 0;
    for (const char *name : walk) {
        ++coverWalked;
        if (!MatchPictureNames(&cover, 0x0400 | 0x0200, 0, names, name, coverWalked - 1)) break;
    }
    EXPECT_EQ(coverWalked, 6);
}

}  // namespace
