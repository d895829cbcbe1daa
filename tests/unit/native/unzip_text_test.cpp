// The texts the unzip32 stand-in reads from its callers: name patterns and the
// command line of the memory extraction.
#include <gtest/gtest.h>
#include <string>

#include "host/unzip32/extract_command.h"
#include "host/unzip32/wildcard.h"

namespace {

TEST(UnzipWildcard, MatchesAsArchiversDo)
{
    const struct {
        const char *pattern;
        const char *name;
        bool matches;
    } cases[] = {
        {"cover.jpg", "cover.jpg", true},
        {"cover.jpg", "COVER.JPG", true},
        {"cover.jpg", "disc1/cover.jpg", false},
        {"cover.jpg", "cover.jpgx", false},
        {"cover.jpg", "cover.jp", false},
        {"*.jpg", "a.jpg", true},
        {"*.jpg", ".jpg", true},
        {"*.jpg", "art/a.jpg", true},
        {"*.jpg", "a.jpg.png", false},
        {"*.jpg", "a.jpeg", false},
        {"*.JPG", "x.jpg", true},
        {"?.jpg", "b.jpg", true},
        {"?.jpg", "bb.jpg", false},
        {"?.jpg", ".jpg", false},
        {"c*r.*", "cover.jpg", true},
        {"*o*o*", "foo", true},
        {"*a*a", "aaba", true},
        {"*a*a", "aab", false},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
        {"a**", "a", true},
        {"f\xe9*", "F\xe9.jpg", true},
        {"f\xc9*", "f\xe9.jpg", false},
        // A set is one character: "[[]" a "[", and a "[" that no "]" closes itself.
        {"[Disc 1].jpg", "[Disc 1].jpg", false},
        {"[Disc 1].jpg", "D.jpg", true},
        {"[Disc 1].jpg", " .jpg", true},
        {"[Disc 1].jpg", "x.jpg", false},
        {"[[]Disc 1].jpg", "[Disc 1].jpg", true},
        {"[[]Disc 1].jpg", "D.jpg", false},
        {"a[[]1][[]2].jpg", "a[1][2].jpg", true},
        {"*[[]*", "x[y", true},
        {"*[[]*", "xy", false},
        {"[abc].jpg", "B.jpg", true},
        {"[abc]", "", false},
        {"[a-c].jpg", "b.jpg", true},
        {"[a-c].jpg", "C.jpg", true},
        {"[a-c].jpg", "d.jpg", false},
        {"[A-C].jpg", "b.jpg", true},
        {"[0-9][0-9]", "42", true},
        {"[0-9][0-9]", "4x", false},
        {"[a-]", "-", true},
        {"[-a]", "-", true},
        {"[a-]", "b", false},
        {"[]]", "]", true},
        {"[]a]", "a", true},
        {"[!a]", "!", true},
        {"[!a]", "b", false},
        {"[*]", "*", true},
        {"[*]", "x", false},
        {"[?]", "?", true},
        {"[?]", "x", false},
        {"]x.jpg", "]x.jpg", true},
        {"[abc", "[abc", true},
        {"[abc", "a", false},
        {"[]", "[]", true},
        {"x[", "x[", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

bool ShiftJisLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Shift_JIS: 表 95 5C, サ 83 54, ク 83 4E, ル 83 8B, ー 81 5B, ア 83 41, ヂ 83 61, ゾ 83 5D,
// あ 82 A0, ァ 83 40, ヶ 83 96.
TEST(UnzipWildcard, DoubleByteCharacterIsOneCharacter)
{
    const struct {
        const char *what;
        const char *pattern;
        const char *name;
        bool inShiftJis, inSingleBytes;
    } cases[] = {
        {"? takes both bytes", "?.jpg", "\x95\x5C.jpg", true, false},
        {"?? takes two characters", "??.jpg", "\x95\x5C.jpg", false, true},
        {"* takes whole characters", "*.jpg", "\x95\x5C.jpg", true, true},
        {"* never ends inside a character", "*[[]x", "\x81\x5Bx", false, true},
        {"a second byte 5B opens no set", "\x81\x5Bx].jpg", "\x81\x5Bx].jpg", true, false},
        {"a set of double-byte members: ク", "[\x83\x54\x83\x4E].jpg", "\x83\x4E.jpg", true, false},
        {"a set of double-byte members: ル", "[\x83\x54\x83\x4E].jpg", "\x83\x8B.jpg", false, false},
        {"a second byte 5D closes no set", "[\x83\x5D", "[\x83\x5D", true, false},
        {"one byte a character, 5D closes the set", "[\x83\x5D", "\x83", false, true},
        {"a range of katakana: ル", "[\x83\x40-\x83\x96]", "\x83\x8B", true, false},
        {"a range of katakana: あ", "[\x83\x40-\x83\x96]", "\x82\xA0", false, false},
        {"a second byte that is a letter keeps its case", "\x83\x41", "\x83\x61", false, true},
        {"the same character", "\x83\x41", "\x83\x41", true, true},
        {"a lead byte at the end stands alone", "x?", "x\x83", true, true},
        {"[サークル] アルバム.jpg as a pattern", "[[]\x83\x54\x81\x5B\x83\x4E\x83\x8B] \x83\x41.jpg",
         "[\x83\x54\x81\x5B\x83\x4E\x83\x8B] \x83\x41.jpg", true, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MatchesWildcard(c.pattern, c.name, ShiftJisLeadByte), c.inShiftJis) << c.what;
        EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.inSingleBytes) << c.what << ", one byte a character";
    }
}

// The name has no b, so no split can match. A matcher that retried every star would go through the
// ways to place eight a's among 4000. No time is asserted, so such a slowdown would show only as a
// run that hardly ends.
TEST(UnzipWildcard, ManyStarsOverALongNameStayCheap)
{
    std::string name(4000, 'a');
    EXPECT_FALSE(MatchesWildcard("*a*a*a*a*a*a*a*a*b", name.c_str()));
}

// Dash words before the archive are skipped, while a quoted "-dash.jpg" after it is the entry
// name. A quoted empty entry counts as a name; a missing name, an unclosed quote or a third name
// fails the line.
TEST(UnzipExtractCommand, TakesTheTwoNames)
{
    const struct {
        const char *line;
        bool parsed;
        const char *archive;
        const char *entry;
    } cases[] = {
        {"--i -qq \"C:\\music\\album.zip\" \"cover.jpg\"", true, "C:\\music\\album.zip", "cover.jpg"},
        {"--i -qq \"C:\\my music\\a b.zip\" \"front cover.jpg\"", true, "C:\\my music\\a b.zip", "front cover.jpg"},
        {"  -x  a.zip\t\"-dash.jpg\" ", true, "a.zip", "-dash.jpg"},
        {"a.zip b.jpg", true, "a.zip", "b.jpg"},
        {"--i -qq \"a.zip\" \"\"", true, "a.zip", ""},
        {"--i -qq \"a.zip\"", false, "", ""},
        {"--i -qq \"a.zip\" \"b.jpg", false, "", ""},
        {"--i -qq \"a.zip\" \"b.jpg\" \"c.jpg\"", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        std::string archive, entry;
        ASSERT_EQ(ParseExtractCommand(c.line, &archive, &entry), c.parsed);
        // The names are not compared after a failed parse, so the empty strings in those rows are
        // only fillers.
        if (!c.parsed) continue;
        EXPECT_EQ(archive, c.archive);
        EXPECT_EQ(entry, c.entry);
    }
    std::string archive, entry;
    EXPECT_FALSE(ParseExtractCommand(nullptr, &archive, &entry));
}

}  // namespace
