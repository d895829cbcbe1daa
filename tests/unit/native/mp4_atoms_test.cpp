#include "art/tags/mp4_atoms.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "tests/unit/native/tag_test_bytes.h"

namespace {

// An atom whose size field holds size as given, whatever the payload's length.
Bytes AtomWithSize(uint32_t size, const char *type, const Bytes &payload)
{
    // Takes exactly four characters of type, so the literal's closing NUL stays out of the atom.
    return Cat({Be32(size), Bytes(type, type + 4), payload});
}

Bytes Atom(const char *type, const Bytes &payload)
{
    // An atom's size includes its own 8 header bytes, so an empty atom has size 8.
    return AtomWithSize(uint32_t(8 + payload.size()), type, payload);
}

// These four bytes stand between the header of "meta" and its children, which therefore begin 12
// bytes into the atom. A "meta" of size 11 is too short for that.
const Bytes kVersionAndFlags = {0, 0, 0, 0};
const Bytes kPicture = {0x89, 'P', 'N', 'G', 0x0D, 0x0A};
const Bytes kOtherPicture = {0xFF, 0xD8, 0xFF, 0xE0, 0x00};
const Bytes kFtyp = Atom("ftyp", Cat({Bytes{'M', '4', 'A', ' '}, Be32(0)}));
const Bytes kHdlr = Atom("hdlr", Bytes(25, 0));

// A "data" atom as iTunes writes it in "covr": type indicator 14 (PNG), locale 0.
Bytes Data(const Bytes &picture)
{
    // With the 8-byte header, the type indicator and the locale, the picture begins 16 bytes into
    // the atom. A "data" atom of exactly 16 bytes is an empty cover, and a shorter one is passed
    // over.
    return Atom("data", Cat({Be32(14), Be32(0), picture}));
}

Bytes Meta(const Bytes &children)
{
    return Atom("meta", Cat({kVersionAndFlags, children}));
}

// moov / udta / meta / ilst around the given items, the way tag writers lay them out.
Bytes MoovWithItems(const Bytes &items)
{
    return Atom("moov", Cat({Atom("mvhd", Bytes(100, 0)), Atom("udta", Meta(Cat({kHdlr, Atom("ilst", items)})))}));
}

Bytes Mp4(const Bytes &atoms)
{
    return Cat({kFtyp, atoms});
}

// Wraps from the inside out, adding 8 bytes a level; zero levels give the innermost atom
// unchanged.
Bytes Nested(int levels, const Bytes &innermost)
{
    Bytes atom = innermost;
    for (int i = 0; i < levels; ++i) atom = Atom("moov", atom);
    return atom;
}

// The atoms are laid side by side, 8 bytes each, so they use up the count limit without adding
// depth.
Bytes ManyFreeAtoms(size_t count)
{
    Bytes atoms;
    for (size_t i = 0; i < count; ++i) {
        Bytes atom = Atom("free", {});
        atoms.insert(atoms.end(), atom.begin(), atom.end());
    }
    return atoms;
}

const Bytes kCovr = Atom("covr", Data(kPicture));
// The hex escape ends at the n, which is not a hex digit, so the type is still four bytes.
const Bytes kTitle = Atom("\xA9nam", Atom("data", Cat({Be32(1), Be32(0), Bytes{'S', 'o', 'n', 'g'}})));
// Atoms read before the "data" of MoovWithItems(kCovr) in a file: ftyp, moov, mvhd,
// udta, meta, hdlr, ilst, covr, data.
const uint32_t kAtomsUpToCover = 9;

struct WalkCase {
    const char *name;
    Bytes file;
    bool isMp4;
    // No value means no cover is found; an empty Bytes means a cover of length zero.
    std::optional<Bytes> cover;
};

std::vector<WalkCase> WalkCases()
{
    Bytes mdat = Atom("mdat", Bytes(64, 0x55));
    return {
        {"usual nesting with meta children after version and flags", Mp4(MoovWithItems(kCovr)), true, kPicture},
        {"cover after the media data", Mp4(Cat({mdat, MoovWithItems(Cat({kTitle, kCovr}))})), true, kPicture},
        {"no cover", Mp4(MoovWithItems(kTitle)), true, std::nullopt},
        {"first of two data atoms in covr",
         Mp4(MoovWithItems(Atom("covr", Cat({Data(kOtherPicture), Data(kPicture)})))), true, kOtherPicture},
        {"first of two covr atoms", Mp4(MoovWithItems(Cat({Atom("covr", Data(kOtherPicture)), kCovr}))), true,
         kOtherPicture},
        {"empty 8-byte container passed over",
         Mp4(Atom("moov", Cat({Atom("udta", {}), Atom("udta", Meta(Atom("ilst", kCovr)))}))), true, kPicture},
        {"data directly in ilst passed over", Mp4(MoovWithItems(Cat({Data(kOtherPicture), kCovr}))), true, kPicture},
        {"data directly in udta passed over", Mp4(Atom("moov", Atom("udta", Data(kOtherPicture)))), true, std::nullopt},
        {"data of 16 bytes holds no cover", Mp4(MoovWithItems(Atom("covr", Data({})))), true, std::nullopt},
        {"empty data passed over for the next one", Mp4(MoovWithItems(Atom("covr", Cat({Data({}), Data(kPicture)})))),
         true, kPicture},
        {"QuickTime meta without version and flags",
         Mp4(Atom("moov", Atom("udta", Atom("meta", Cat({kHdlr, Atom("ilst", kCovr)}))))), true, kPicture},
        {"QuickTime meta beginning with ilst", Mp4(Atom("moov", Atom("udta", Atom("meta", Atom("ilst", kCovr))))), true,
         kPicture},
        {"meta with version and flags beginning with ilst", Mp4(Atom("moov", Atom("udta", Meta(Atom("ilst", kCovr))))),
         true, kPicture},
        {"data shorter than 16 bytes passed over",
         Mp4(MoovWithItems(Atom("covr", Cat({Atom("data", Be32(14)), Data(kPicture)})))), true, kPicture},
        {"media data not looked into", Mp4(Atom("mdat", MoovWithItems(kCovr))), true, std::nullopt},
        {"sample entry children after 36 bytes",
         Mp4(Atom("moov", Atom("stsd", Cat({kVersionAndFlags, Be32(1), Atom("mp4a", Cat({Bytes(28, 0), kCovr}))})))),
         true, kPicture},
        {"dref children after 16 bytes", Mp4(Atom("dinf", Atom("dref", Cat({kVersionAndFlags, Be32(1), kCovr})))), true,
         kPicture},
        {"first atom not ftyp refused", Cat({MoovWithItems(kCovr), kFtyp}), false, std::nullopt},
        {"seven bytes refused", Bytes(kFtyp.begin(), kFtyp.begin() + 7), false, std::nullopt},
        {"ftyp header alone is an MP4 file", Bytes(kFtyp.begin(), kFtyp.begin() + 8), true, std::nullopt},
        {"size 0 atom ends the level, cover before it kept",
         Mp4(Cat({MoovWithItems(kCovr), AtomWithSize(0, "free", Bytes(8, 0))})), true, kPicture},
        {"size 0 atom ends the level before the cover",
         Mp4(Cat({AtomWithSize(0, "free", Bytes(8, 0)), MoovWithItems(kCovr)})), true, std::nullopt},
        {"size 1 atom ends the level, cover before it kept",
         Mp4(Cat({MoovWithItems(kCovr), AtomWithSize(1, "mdat", Cat({Be32(0), Be32(64)}))})), true, kPicture},
        {"size 1 atom ends the level before the cover",
         Mp4(Cat({AtomWithSize(1, "mdat", Cat({Be32(0), Be32(64)})), MoovWithItems(kCovr)})), true, std::nullopt},
        {"atom below its header size ends the level", Mp4(Cat({AtomWithSize(7, "free", {}), MoovWithItems(kCovr)})),
         true, std::nullopt},
        {"meta below its children offset ends the level",
         Mp4(Atom("moov", Cat({AtomWithSize(11, "meta", {0, 0, 0}), Atom("udta", Meta(Atom("ilst", kCovr)))}))), true,
         std::nullopt},
        {"atom past its parent ends the parent's level, cover before it kept",
         Mp4(MoovWithItems(Cat({kCovr, AtomWithSize(1000, "free", {})}))), true, kPicture},
        {"atom past its parent ends the parent's level before the cover",
         Mp4(Cat({MoovWithItems(Cat({AtomWithSize(1000, "free", {}), kCovr})), kTitle})), true, std::nullopt},
        {"atom past its parent stops only the parent's level",
         Mp4(Cat({Atom("moov", Atom("udta", AtomWithSize(1000, "free", {}))), MoovWithItems(kCovr)})), true, kPicture},
        {"atom past the file's end", Mp4(Cat({MoovWithItems(kCovr), AtomWithSize(0xFFFFFFFF, "mdat", Bytes(8, 0))})),
         true, kPicture},
        {"nesting at the depth limit is read", Mp4(Nested(kMaxAtomDepth - 1, kCovr)), true, kPicture},
        {"deep nesting is passed over", Mp4(Nested(kMaxAtomDepth, kCovr)), true, std::nullopt},
        {"deep nesting of thousands of levels", Mp4(Nested(1000, kCovr)), true, std::nullopt},
        {"atoms up to the count limit are read",
         Mp4(Cat({ManyFreeAtoms(kMaxAtomCount - kAtomsUpToCover), Bytes(MoovWithItems(kCovr))})), true, kPicture},
        {"atoms past the count limit are not read",
         Mp4(Cat({ManyFreeAtoms(kMaxAtomCount - kAtomsUpToCover + 1), Bytes(MoovWithItems(kCovr))})), true,
         std::nullopt},
    };
}

// Empty, as TEST_P only needs a class that carries the parameter type.
class FindCoverTest : public testing::TestWithParam<WalkCase> {};

TEST_P(FindCoverTest, GivesTheFirstCover)
{
    const WalkCase &c = GetParam();
    ByteRange file{c.file.data(), c.file.size()};
    ByteRange cover = {};
    ASSERT_EQ(FindMp4Cover(file, &cover), c.isMp4);
    if (!c.isMp4) return;
    // The pointer, not the size, tells whether a cover was found, since an empty cover has size 0
    // but still points into the file.
    ASSERT_EQ(cover.data != nullptr, c.cover.has_value());
    if (!cover.data) return;
    // The cover is a view into the file's bytes and not a copy, so it must lie wholly inside them
    // and is valid only while they are.
    EXPECT_GE(cover.data, file.data);
    EXPECT_LE(cover.data + cover.size, file.data + file.size);
    EXPECT_EQ(Bytes(cover.data, cover.data + cover.size), *c.cover);
}

INSTANTIATE_TEST_SUITE_P(Mp4, FindCoverTest, testing::ValuesIn(WalkCases()), CaseName<WalkCase>);

TEST(WalkAtoms, TakesDataOnlyUnderCovr)
{
    // A type is its four characters read as a big-endian number: 63 6F 76 72 spells "covr".
    const uint32_t covrType = 0x636F7672;
    const uint32_t ilstType = 0x696C7374;
    Bytes level = Cat({Atom("free", {}), Data(kPicture)});
    // The walk adds to the count and keeps the cover in this struct, so each walk starts from a
    // zeroed one.
    AtomWalk underCovr = {};
    WalkAtoms(ByteRange{level.data(), level.size()}, covrType, 0, &underCovr);
    EXPECT_EQ(underCovr.atomCount, 2u);
    ASSERT_NE(underCovr.cover.data, nullptr);
    EXPECT_EQ(Bytes(underCovr.cover.data, underCovr.cover.data + underCovr.cover.size), kPicture);

    AtomWalk underIlst = {};
    WalkAtoms(ByteRange{level.data(), level.size()}, ilstType, 0, &underIlst);
    // The "data" atom is counted even though it is not taken, so passed-over atoms also use up the
    // count limit.
    EXPECT_EQ(underIlst.atomCount, 2u);
    EXPECT_EQ(underIlst.cover.data, nullptr);
}

}  // namespace
