// The texts the unzip32 stand-in reads from its callers: name patterns and the
// command line of the memory extraction.
#include <gtest/gtest.h>
#include <string>

#include "host/unzip32/extract_command.h"
#include "host/unzip32/wildcard.h"

namespace {

// A pattern has to cover the whole name. A star takes any run, even an empty one or one with a
// slash; a question mark takes exactly one character. Case is ignored for ASCII letters only: f
// matches F, but byte C9 does not match E9. For "*a*a" on "aaba" the first star takes nothing and
// the second takes "ab"; "aab" fails because it ends in b.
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
    };
    for (const auto &c : cases)
        EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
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
