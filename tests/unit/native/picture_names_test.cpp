// The picture names in the order the archive and the folder search try them.
#include "art/picture_names.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PictureNames, JpegSpellingsFollowTheirJpgNamesUnderTheSameBit)
{
    const struct {
        const wchar_t *name;
        const char *archivePattern;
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
        EXPECT_EQ(std::string(kPictureNames[i].archivePattern), expected[i].archivePattern);
        EXPECT_EQ(kPictureNames[i].mask, expected[i].mask);
        EXPECT_EQ(kPictureNames[i].wildcard, expected[i].wildcard);
    }
    EXPECT_EQ(AllPictureNames(), 1799) << "the flag words' default still enables every name";
}

}  // namespace
