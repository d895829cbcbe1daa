#include "art/tags/mp4_atoms.h"

namespace {

const size_t kAtomHeaderSize = 8;
const size_t kCoverDataHeaderSize = 16;  // header, type indicator, locale

constexpr uint32_t Fourcc(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    return (uint32_t(a) << 24) | (uint32_t(b) << 16) | (uint32_t(c) << 8) | d;
}
constexpr uint32_t Fourcc(const char (&text)[5])
{
    return Fourcc(uint8_t(text[0]), uint8_t(text[1]), uint8_t(text[2]), uint8_t(text[3]));
}
// The iTunes text item atoms: a copyright sign (0xA9) and three letters.
constexpr uint32_t CopyrightFourcc(const char (&text)[4])
{
    return Fourcc(0xA9, uint8_t(text[0]), uint8_t(text[1]), uint8_t(text[2]));
}

const uint32_t kFtyp = Fourcc("ftyp");
const uint32_t kCovr = Fourcc("covr");
const uint32_t kData = Fourcc("data");
const uint32_t kMeta = Fourcc("meta");
const uint32_t kNoParent = 0;
// "meta" is a full atom (version and flags after its header) in MP4 files, and a
// plain one in QuickTime files, whose first child then follows the header directly.
const size_t kFullMetaChildrenOffset = 12;
const size_t kPlainMetaChildrenOffset = 8;
const uint32_t kMetaFirstChildren[] = {Fourcc("hdlr"), Fourcc("ilst"), Fourcc("keys")};

struct Container {
    uint32_t type;
    uint8_t childrenOffset;
};

const Container kContainers[] = {
    {Fourcc("moov"), 8},
    {Fourcc("trak"), 8},
    {Fourcc("mdia"), 8},
    {Fourcc("minf"), 8},
    {Fourcc("stbl"), 8},
    {Fourcc("udta"), 8},
    {Fourcc("ilst"), 8},
    {Fourcc("dinf"), 8},
    {kCovr, 8},
    {Fourcc("trkn"), 8},
    {Fourcc("----"), 8},
    {CopyrightFourcc("nam"), 8},
    {CopyrightFourcc("ART"), 8},
    {CopyrightFourcc("alb"), 8},
    {CopyrightFourcc("day"), 8},
    {CopyrightFourcc("too"), 8},
    {kMeta, kFullMetaChildrenOffset},
    {Fourcc("stsd"), 16},
    {Fourcc("dref"), 16},
    {Fourcc("mp4a"), 36},
};

// The offset at which a container's children begin, or 0 for an atom that is not looked into.
size_t ChildrenOffset(uint32_t type)
{
    for (const Container &container : kContainers)
        if (container.type == type) return container.childrenOffset;
    return 0;
}

// The children's offset for the atom at the start of atom: a "meta" whose header is
// followed by a child atom's type is the plain form.
size_t ChildrenOffset(ByteRange atom, uint32_t type)
{
    if (type != kMeta) return ChildrenOffset(type);
    uint32_t typeAfterHeader = atom.U32BE(kPlainMetaChildrenOffset + 4);
    for (uint32_t child : kMetaFirstChildren)
        if (typeAfterHeader == child) return kPlainMetaChildrenOffset;
    return kFullMetaChildrenOffset;
}

}  // namespace

void WalkAtoms(ByteRange level, uint32_t parentType, int depth, AtomWalk *walk)
{
    size_t position = 0;
    while (level.Has(position, kAtomHeaderSize) && walk->atomCount < kMaxAtomCount) {
        ++walk->atomCount;
        uint32_t size = level.U32BE(position);
        uint32_t type = level.U32BE(position + 4);
        if (size < kAtomHeaderSize || !level.Has(position, size)) return;
        ByteRange atom = level.Sub(position, size);
        size_t childrenOffset = ChildrenOffset(atom, type);
        if (size < childrenOffset) return;
        if (childrenOffset && depth < kMaxAtomDepth) WalkAtoms(atom.Sub(childrenOffset, size), type, depth + 1, walk);
        if (type == kData && parentType == kCovr && !walk->cover.data && size > kCoverDataHeaderSize)
            walk->cover = atom.Sub(kCoverDataHeaderSize, size);
        position += size;
    }
}

bool BeginsAsMp4(ByteRange head)
{
    return head.size >= kAtomHeaderSize && head.U32BE(4) == kFtyp;
}

bool FindMp4Cover(ByteRange file, ByteRange *cover)
{
    if (!BeginsAsMp4(file)) return false;
    AtomWalk walk = {};
    WalkAtoms(file, kNoParent, 0, &walk);
    *cover = walk.cover;
    return true;
}
