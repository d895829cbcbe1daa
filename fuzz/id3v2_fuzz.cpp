// Reads the input as an ID3v2 tag and decodes every frame as an "APIC" frame.
#include <cstddef>
#include <cstdint>

#include "art/tags/id3v2_reader.h"
#include "art/tags/tag_alloc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ID3v2Tag *tag = ParseID3v2TagWithin(data, size);
    if (tag) {
        for (int32_t i = 0; i < tag->frameCount; ++i) FreeApicPicture(DecodeApicFrame(tag->frames[i]));
        FreeApicPicture(DecodeApicFrame(FindID3v2Frame(tag, "APIC", 0)));
    }
    FreeID3v2Tag(tag);
    size_t decodedLength = 0;
    TagFree(RemoveUnsynchronisation(data, size, &decodedLength));
    return 0;
}
