// The Vorbis comment picture against its floor: a large front cover decoded out of
// its base64 comment against one copy of the comment text, and a scan of 100,000
// short comments against one copy of theirs.
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <vector>

#include "art/tags/vorbis_picture.h"

namespace {

const size_t kPictureSize = 5 * 1024 * 1024;
const int kShortComments = 100000;
const uint32_t kFrontCover = 3;

std::string Base64(const std::string &bytes)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) group |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) group |= uint8_t(bytes[i + 2]);
        for (size_t k = 0; k < 4; ++k) text += k <= bytes.size() - i ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return text;
}

std::string Be32(uint32_t n)
{
    return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
}

std::string PictureComment(size_t size)
{
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i) data[i] = char(i * 7 + 1);
    std::string block = Be32(kFrontCover) + Be32(10) + "image/jpeg" + Be32(0) + Be32(600) + Be32(600) + Be32(24) +
                        Be32(0) + Be32(uint32_t(size)) + data;
    return "METADATA_BLOCK_PICTURE=" + Base64(block);
}

// The comments as BASS serves them, ended by an empty string.
std::string Comments(const std::vector<std::string> &comments)
{
    std::string block;
    for (const std::string &comment : comments) block += comment + '\0';
    return block + '\0';
}

ByteRange Range(const std::string &text)
{
    return ByteRange{reinterpret_cast<const uint8_t *>(text.data()), text.size()};
}

void Find(benchmark::State &state, const std::string &comments, size_t pictureSize)
{
    for (auto _ : state) {
        VorbisPicture *picture = FindVorbisPicture(Range(comments));
        if (!picture || picture->length != pictureSize) state.SkipWithError("no picture");
        benchmark::DoNotOptimize(picture);
        FreeVorbisPicture(picture);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(comments.size()));
}

void CopyOf(benchmark::State &state, const std::string &comments)
{
    std::string target(comments.size(), '\0');
    for (auto _ : state) {
        memcpy(&target[0], comments.data(), comments.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(comments.size()));
}

const std::string &LargeCover()
{
    static const std::string comments = Comments({"TITLE=Song", PictureComment(kPictureSize)});
    return comments;
}

const std::string &ManyComments()
{
    static const std::string comments = [] {
        std::vector<std::string> all;
        for (int i = 0; i < kShortComments; ++i) all.push_back("TRACKNUMBER=" + std::to_string(i));
        all.push_back(PictureComment(1));
        return Comments(all);
    }();
    return comments;
}

void LargeCoverFromComments(benchmark::State &state)
{
    Find(state, LargeCover(), kPictureSize);
}
BENCHMARK(LargeCoverFromComments)->Unit(benchmark::kMillisecond);

void CopyOfLargeCoverComments(benchmark::State &state)
{
    CopyOf(state, LargeCover());
}
BENCHMARK(CopyOfLargeCoverComments)->Unit(benchmark::kMillisecond);

void PictureAfterManyComments(benchmark::State &state)
{
    Find(state, ManyComments(), 1);
}
BENCHMARK(PictureAfterManyComments)->Unit(benchmark::kMillisecond);

void CopyOfManyComments(benchmark::State &state)
{
    CopyOf(state, ManyComments());
}
BENCHMARK(CopyOfManyComments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
