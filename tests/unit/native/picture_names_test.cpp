// The picture names in the order the archive and the folder search try them.
#include "art/picture_names.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PictureNames, JpegSpellingsFollowTheirJpgNamesUnderTheSameBit)
{
    const struct {
        const wchar_t *name;
        const char *pattern;
        int mask;
        bool wildcard;
    } expected[] = {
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
    ASSERT_EQ(std::size(kPictureNames), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::wstring(kPictureNames[i].name), expected[i].name);
        EXPECT_EQ(std::string(kPictureNames[i].pattern), expected[i].pattern);
        EXPECT_EQ(kPictureNames[i].mask, expected[i].mask);
        EXPECT_EQ(kPictureNames[i].wildcard, expected[i].wildcard);
    }
    EXPECT_EQ(AllPictureNames(), 1799) << "the flag words' default still enables every name";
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

// One walk matches every name: each takes the first entry that matches it, and
// the walk may stop once every enabled name has one.
TEST(PictureNames, OneWalkMatchesEveryNameWithItsFirstEntry)
{
    const char *walk[] = {"b.png", "Cover.jpg", "a.jpg", "folder.jpg", "cover.png", "folder.png", "later.jpg"};
    PictureNameMatches<int> matches = {};
    int walked = 0;
    for (const char *name : walk) {
        ++walked;
        if (!MatchPictureNames(&matches, AllPictureNames(), 0, name, walked - 1)) break;
    }
    EXPECT_EQ(walked, 7) << "the .jpeg names never matched: the walk went on for them";
    const int expected[] = {3, -1, 1, -1, 1, -1, 5, 4, 0};  // the entry each name took, -1 for none
    for (int i = 0; i < kPictureNameCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(matches.matched[i], expected[i] >= 0);
        if (matches.matched[i]) EXPECT_EQ(matches.entries[i], expected[i]);
    }
    EXPECT_EQ(FirstPictureName(AllPictureNames(), 0, [&](int i) { return matches.matched[i]; }), 0);
    EXPECT_EQ(FirstPictureName(0x0004, 0, [&](int i) { return matches.matched[i]; }), 2) << "cover.jpg alone";
    EXPECT_EQ(FirstPictureName(AllPictureNames(), 3, [&](int i) { return matches.matched[i]; }), 4)
        << "from cover.jpeg on";

    // With only names that match, the walk stops at the entry that matched the last of them.
    PictureNameMatches<int> cover = {};
    int coverWalked = 0;
    for (const char *name : walk) {
        ++coverWalked;
        if (!MatchPictureNames(&cover, 0x0400 | 0x0200, 0, name, coverWalked - 1)) break;
    }
    EXPECT_EQ(coverWalked, 6);
}

}  // namespace
