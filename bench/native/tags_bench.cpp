// The embedded picture readers against their floor: taking a large APIC picture
// out of its tag into a record of its own, as the plug-in does (the reader reads the
// tag in place, so this is one copy), against one copy of those bytes into a new
// block, and the MP4 walk over a large file against the same walk over a small one
// (the media data is passed over).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "art/tags/id3v2_reader.h"
#include "art/tags/mp4_atoms.h"
#include "tests/support/tag_bytes.h"

namespace {

const size_t kApicPictureSize = 5 * 1024 * 1024;
const size_t kCoverSize = 100 * 1024;

void Append(Bytes *bytes, const Bytes &tail)
{
    bytes->insert(bytes->end(), tail.begin(), tail.end());
}

Bytes Pattern(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7 + 1);
    return bytes;
}

// An ID3v2.4 tag holding a title frame and one APIC frame with the picture.
Bytes TagWithPicture(const Bytes &picture)
{
    const char apicHead[] = "\0image/jpeg\0\3front";
    Bytes content(apicHead, apicHead + sizeof apicHead);
    Append(&content, picture);
    Bytes body = {'T', 'I', 'T', '2', 0, 0, 0, 5, 0, 0, 0, 'S', 'o', 'n', 'g'};
    Append(&body, {'A', 'P', 'I', 'C'});
    Append(&body, Syncsafe32(uint32_t(content.size())));
    Append(&body, {0, 0});
    Append(&body, content);
    Bytes tag = {'I', 'D', '3', 4, 0, 0};
    Append(&tag, Syncsafe32(uint32_t(body.size())));
    Append(&tag, body);
    return tag;
}

Bytes Atom(const char *type, const Bytes &payload)
{
    Bytes atom = Be32(uint32_t(8 + payload.size()));
    atom.insert(atom.end(), type, type + 4);
    Append(&atom, payload);
    return atom;
}

// An MP4 file of fileSize bytes: ftyp, then media data filling the file, then the
// tags with the cover at the end.
Bytes Mp4WithCoverAfterMedia(size_t fileSize)
{
    Bytes data = Be32(14);
    Append(&data, Be32(0));
    Append(&data, Pattern(kCoverSize));
    Bytes meta = {0, 0, 0, 0};
    Append(&meta, Atom("hdlr", Bytes(25, 0)));
    Append(&meta, Atom("ilst", Atom("covr", Atom("data", data))));
    Bytes moov = Atom("moov", Atom("udta", Atom("meta", meta)));
    Bytes file = Atom("ftyp", {'M', '4', 'A', ' ', 0, 0, 0, 0});
    size_t mdatSize = fileSize - file.size() - moov.size();
    Append(&file, Be32(uint32_t(mdatSize)));
    Append(&file, {'m', 'd', 'a', 't'});
    file.resize(file.size() + mdatSize - 8);
    Append(&file, moov);
    return file;
}

void ApicPictureIntoRecord(benchmark::State &state)
{
    Bytes tag = TagWithPicture(Pattern(kApicPictureSize));
    for (auto _ : state) {
        ID3v2Tag *parsed = ParseID3v2Tag(tag.data());
        ApicPicture *picture = FindFrontCoverApic(parsed);
        if (!picture || picture->length != kApicPictureSize) {
            state.SkipWithError("no picture");
            break;
        }
        uint8_t *record = static_cast<uint8_t *>(malloc(picture->length));
        memcpy(record, picture->bytes, picture->length);
        benchmark::DoNotOptimize(record);
        free(record);
        FreeApicPicture(picture);
        FreeID3v2Tag(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kApicPictureSize));
}
BENCHMARK(ApicPictureIntoRecord)->Unit(benchmark::kMillisecond);

void MemcpyOfThePicture(benchmark::State &state)
{
    Bytes source = Pattern(kApicPictureSize);
    Bytes target(kApicPictureSize);
    for (auto _ : state) {
        memcpy(target.data(), source.data(), kApicPictureSize);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kApicPictureSize));
}
BENCHMARK(MemcpyOfThePicture)->Unit(benchmark::kMillisecond);

// The picture record is a block just allocated, its bytes copied in; this is one such copy.
void CopyIntoNewBlock(benchmark::State &state)
{
    Bytes source = Pattern(kApicPictureSize);
    for (auto _ : state) {
        uint8_t *target = static_cast<uint8_t *>(calloc(1, kApicPictureSize));
        memcpy(target, source.data(), kApicPictureSize);
        benchmark::DoNotOptimize(target);
        free(target);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kApicPictureSize));
}
BENCHMARK(CopyIntoNewBlock)->Unit(benchmark::kMillisecond);

void Mp4CoverAfterMedia(benchmark::State &state)
{
    Bytes file = Mp4WithCoverAfterMedia(size_t(state.range(0)));
    for (auto _ : state) {
        ByteRange cover = {};
        if (!FindMp4Cover(ByteRange{file.data(), file.size()}, &cover) || cover.size != kCoverSize)
            state.SkipWithError("no cover");
        benchmark::DoNotOptimize(cover);
    }
}
BENCHMARK(Mp4CoverAfterMedia)->Arg(2 * 1000 * 1000)->Arg(200 * 1000 * 1000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
