// The "WM/Picture" attributes of an ASF (WMA) header: the objects that hold them, the
// sizes checked against what holds them, and the picture taken.
#include "art/tags/asf_objects.h"

#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>

#include "art/tags/asf_guids.h"
#include "art/tags/asf_reader.h"
#include "tests/unit/native/le_bytes.h"

namespace {

const Bytes kHeaderGuid(std::begin(kAsfHeaderGuid), std::end(kAsfHeaderGuid));
const Bytes kContentDescriptionGuid(std::begin(kAsfContentDescriptionGuid), std::end(kAsfContentDescriptionGuid));
const Bytes kHeaderExtensionGuid(std::begin(kAsfHeaderExtensionGuid), std::end(kAsfHeaderExtensionGuid));
const Bytes kMetadataLibraryGuid(std::begin(kAsfMetadataLibraryGuid), std::end(kAsfMetadataLibraryGuid));
const Bytes kFilePropertiesGuid = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                   0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};

Bytes Wide(const std::string &text)
{
    Bytes out;
    for (char c : text) out.insert(out.end(), {uint8_t(c), 0});
    return out;
}

const Bytes kPictureName = Cat({Wide("WM/Picture"), {0, 0}});
const uint16_t kBytes = 1;
const uint16_t kText = 0;
const uint8_t kFront = 3;
const uint8_t kBack = 4;
const Bytes kPicture = {0xFF, 0xD8, 0xFF, 0xE0, 0x42};
const Bytes kOtherPicture = {0x89, 'P', 'N', 'G', 0x0D};

Bytes ObjectWithSize(const Bytes &guid, uint64_t size, const Bytes &body)
{
    return Cat({guid, Le(size, 8), body});
}

Bytes Object(const Bytes &guid, const Bytes &body)
{
    return ObjectWithSize(guid, 24 + body.size(), body);
}

// A "WM/Picture" value whose picture's length field holds declared.
Bytes PictureValueDeclaring(uint8_t type, uint64_t declared, const Bytes &picture)
{
    return Cat({{type}, Le(declared, 4), Wide("image/jpeg"), {0, 0}, Wide("cover"), {0, 0}, picture});
}

Bytes PictureValue(uint8_t type, const Bytes &picture)
{
    return PictureValueDeclaring(type, picture.size(), picture);
}

Bytes Descriptor(const Bytes &name, uint16_t type, const Bytes &value)
{
    return Cat({Le(name.size(), 2), name, Le(type, 2), Le(value.size(), 2), value});
}

Bytes Descriptors(const std::vector<Bytes> &descriptors, size_t count)
{
    Bytes body = Le(count, 2);
    for (const Bytes &descriptor : descriptors) body = Cat({body, descriptor});
    return Object(kContentDescriptionGuid, body);
}

Bytes Descriptors(const std::vector<Bytes> &descriptors)
{
    return Descriptors(descriptors, descriptors.size());
}

Bytes Record(const Bytes &name, uint16_t type, const Bytes &data)
{
    return Cat({Le(0, 2), Le(0, 2), Le(name.size(), 2), Le(type, 2), Le(data.size(), 4), name, data});
}

Bytes Library(const std::vector<Bytes> &records)
{
    Bytes body = Le(records.size(), 2);
    for (const Bytes &record : records) body = Cat({body, record});
    return Object(kMetadataLibraryGuid, body);
}

// A Header Extension Object whose data size field holds declared.
Bytes ExtensionDeclaring(uint64_t declared, const Bytes &objects)
{
    Bytes reserved = {0x11, 0xD2, 0xD3, 0xAB, 0xBA, 0xA9, 0xCF, 0x11, 0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
    return Object(kHeaderExtensionGuid, Cat({reserved, Le(6, 2), Le(declared, 4), objects}));
}

Bytes Extension(const Bytes &objects)
{
    return ExtensionDeclaring(objects.size(), objects);
}

Bytes Header(const std::vector<Bytes> &objects)
{
    Bytes body;
    for (const Bytes &object : objects) body = Cat({body, object});
    return Cat({kHeaderGuid, Le(30 + body.size(), 8), Le(objects.size(), 4), {1, 2}, body});
}

Bytes PictureDescriptor(uint8_t type, const Bytes &picture)
{
    return Descriptor(kPictureName, kBytes, PictureValue(type, picture));
}

Bytes Repeated(const Bytes &part, size_t count)
{
    Bytes all;
    for (size_t i = 0; i < count; ++i) all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct AsfCase {
    const char *name;
    Bytes header;
    std::optional<Bytes> picture;
};

std::vector<AsfCase> AsfCases()
{
    Bytes frontRecord = Record(kPictureName, kBytes, PictureValue(kFront, kPicture));
    Bytes library = Extension(Library({frontRecord}));
    Bytes other = Object(kFilePropertiesGuid, Bytes(80, 0));
    Bytes author = Descriptor(Cat({Wide("Author"), {0, 0}}), kText, Cat({Wide("x"), {0, 0}}));
    Bytes manyAttributes = Cat({Le(10001, 2), Repeated(author, 10000), PictureDescriptor(kFront, kPicture)});
    Bytes cutName = Cat({Le(1, 2), Le(200, 2), kPictureName});
    return {
        {"picture among the descriptors", Header({other, Descriptors({author, PictureDescriptor(kFront, kPicture)})}),
         kPicture},
        {"picture in the library inside the extension", Header({library, other}), kPicture},
        {"front cover in the library after a back cover among the descriptors",
         Header({Descriptors({PictureDescriptor(kBack, kOtherPicture)}), library}), kPicture},
        {"first picture when none is the front cover",
         Header({Descriptors({PictureDescriptor(kBack, kOtherPicture), PictureDescriptor(0, kPicture)})}),
         kOtherPicture},
        {"first of two front covers in the header's order",
         Header({library, Descriptors({PictureDescriptor(kFront, kOtherPicture)})}), kPicture},
        {"name without its 16-bit zero",
         Header({Descriptors({Descriptor(Wide("WM/Picture"), kBytes, PictureValue(kFront, kPicture))})}), kPicture},
        {"text attribute of that name passed over",
         Header({Descriptors({Descriptor(kPictureName, kText, PictureValue(kFront, kOtherPicture)),
                              PictureDescriptor(kBack, kPicture)})}),
         kPicture},
        {"other names passed over",
         Header({Descriptors({Descriptor(Cat({Wide("WM/Pictures"), {0, 0}}), kBytes, PictureValue(kFront, kPicture)),
                              Descriptor(Cat({Wide("wm/picture"), {0, 0}}), kBytes, PictureValue(kFront, kPicture)),
                              Descriptor(Cat({Wide("WM/Pictur"), {0, 0}}), kBytes, PictureValue(kFront, kPicture))})}),
         std::nullopt},
        {"odd name length passed over",
         Header({Descriptors({Descriptor(Cat({kPictureName, {0}}), kBytes, PictureValue(kFront, kOtherPicture)),
                              PictureDescriptor(kBack, kPicture)})}),
         kPicture},
        {"name length past the object ends the object, the library is still read",
         Header({Object(kContentDescriptionGuid, cutName), library}), kPicture},
        {"value length past the object ends the object",
         Header({Object(kContentDescriptionGuid, Cat({Le(1, 2), Le(kPictureName.size(), 2), kPictureName, Le(kBytes, 2),
                                                      Le(500, 2), PictureValue(kFront, kPicture)}))}),
         std::nullopt},
        {"value shorter than its fixed fields passed over",
         Header({Descriptors(
             {Descriptor(kPictureName, kBytes, {kFront, 5, 0, 0}), PictureDescriptor(kBack, kOtherPicture)})}),
         kOtherPicture},
        {"picture length past the value passed over",
         Header({Descriptors({Descriptor(kPictureName, kBytes, PictureValueDeclaring(kFront, 6, kPicture)),
                              PictureDescriptor(kBack, kOtherPicture)})}),
         kOtherPicture},
        {"picture length far past the value passed over",
         Header({Descriptors({Descriptor(kPictureName, kBytes, PictureValueDeclaring(kFront, 0xFFFFFFFF, kPicture)),
                              PictureDescriptor(kBack, kOtherPicture)})}),
         kOtherPicture},
        {"picture length shorter than the value's rest",
         Header({Descriptors({Descriptor(kPictureName, kBytes, PictureValueDeclaring(kFront, 2, kPicture))})}),
         Bytes(kPicture.begin(), kPicture.begin() + 2)},
        {"MIME type without its end passed over",
         Header({Descriptors({Descriptor(kPictureName, kBytes, Cat({{kFront}, Le(1, 4), Wide("image/jpeg")})),
                              PictureDescriptor(kBack, kOtherPicture)})}),
         kOtherPicture},
        {"empty picture passed over",
         Header({Descriptors({PictureDescriptor(kFront, {}), PictureDescriptor(kBack, kOtherPicture)})}),
         kOtherPicture},
        {"descriptor count short of the descriptors leaves the rest unread",
         Header({Descriptors({author, PictureDescriptor(kFront, kPicture)}, 1)}), std::nullopt},
        {"descriptor count beyond the descriptors reads those there",
         Header({Descriptors({PictureDescriptor(kFront, kPicture)}, 50)}), kPicture},
        {"picture after 10,000 attributes", Header({Object(kContentDescriptionGuid, manyAttributes)}), kPicture},
        {"object size 0 ends the level",
         Header({ObjectWithSize(kFilePropertiesGuid, 0, Bytes(80, 0)),
                 Descriptors({PictureDescriptor(kFront, kPicture)})}),
         std::nullopt},
        {"object size smaller than its header ends the level",
         Header({ObjectWithSize(kFilePropertiesGuid, 23, Bytes(80, 0)),
                 Descriptors({PictureDescriptor(kFront, kPicture)})}),
         std::nullopt},
        {"object size past its parent ends the level",
         Header({Descriptors({PictureDescriptor(kFront, kPicture)}), ObjectWithSize(kFilePropertiesGuid, 1000, {})}),
         kPicture},
        {"object size wrapping past its parent ends the level",
         Header({ObjectWithSize(kFilePropertiesGuid, ~uint64_t(0) - 10, Bytes(80, 0)),
                 Descriptors({PictureDescriptor(kFront, kPicture)})}),
         std::nullopt},
        {"library object past the extension's data is not read",
         Header({ExtensionDeclaring(20, Library({frontRecord}))}), std::nullopt},
        {"extension data size past the extension object", Header({ExtensionDeclaring(100000, Library({frontRecord}))}),
         std::nullopt},
        {"library data length past the object ends the object",
         Header({Extension(Library({Cat({Le(0, 2), Le(0, 2), Le(kPictureName.size(), 2), Le(kBytes, 2),
                                         Le(0x7FFFFFFF, 4), kPictureName, PictureValue(kFront, kPicture)})}))}),
         std::nullopt},
        {"library at the top level is not read", Header({Library({frontRecord})}), std::nullopt},
        {"descriptors inside the extension are not read",
         Header({Extension(Descriptors({PictureDescriptor(kFront, kPicture)}))}), std::nullopt},
        {"objects up to the object cap are read",
         Header({Repeated(other, kMaxAsfObjects - 1), Descriptors({PictureDescriptor(kFront, kPicture)})}), kPicture},
        {"objects past the object cap are not read",
         Header({Repeated(other, kMaxAsfObjects), Descriptors({PictureDescriptor(kFront, kPicture)})}), std::nullopt},
        {"header of its own fields only", Header({}), std::nullopt},
    };
}

class AsfPictureTest : public testing::TestWithParam<AsfCase> {};

TEST_P(AsfPictureTest, TakesTheFrontCoverElseTheFirst)
{
    const AsfCase &c = GetParam();
    // A block of the header's exact size, so that a read past it shows.
    std::vector<uint8_t> header(c.header);
    ByteRange picture = FindAsfPicture(ByteRange{header.data(), header.size()});
    ASSERT_EQ(picture.data != nullptr, c.picture.has_value());
    if (picture.data) EXPECT_EQ(Bytes(picture.data, picture.data + picture.size), *c.picture);
}

INSTANTIATE_TEST_SUITE_P(Asf, AsfPictureTest, testing::ValuesIn(AsfCases()), CaseName<AsfCase>);

TEST(AsfPicture, HeaderCutAnywhereGivesNoneOrThePicture)
{
    Bytes whole =
        Header({Object(kFilePropertiesGuid, Bytes(80, 0)), Descriptors({PictureDescriptor(kFront, kPicture)})});
    for (size_t length = 0; length < whole.size(); ++length) {
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + length);
        EXPECT_EQ(FindAsfPicture(ByteRange{cut.data(), cut.size()}).data, nullptr) << length;
    }
}

}  // namespace
