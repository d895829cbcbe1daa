// Every media fixture, picture and archive cut short at every length, through every
// reader of outside bytes that reads files, under the sanitizers: what a download
// broken off or a file copied in part gives the readers.
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "tests/unit/native/fixture_files.h"
#include "tests/unit/native/reader_table.h"

namespace {

// A fixture of up to kEveryCutUpTo bytes is cut at every length. A larger one costs each
// reader a pass per cut, so it is cut at every length through its headers only and
// then once in every kCutStride bytes.
const size_t kEveryCutUpTo = 64 * 1024;
const size_t kLargeFixtureHeaders = 8 * 1024;
const size_t kCutStride = 997;

const char *const kFixtureFolders[] = {"", "zip", "pictures"};

std::vector<std::filesystem::path> MediaFixtures()
{
    std::vector<std::filesystem::path> fixtures;
    for (const char *folder : kFixtureFolders)
        for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::path(FIXTURE_DIR) / folder)) {
            std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && extension != ".sh" && extension != ".md") fixtures.push_back(entry.path());
        }
    return fixtures;
}

std::vector<size_t> CutLengths(size_t fileSize)
{
    std::vector<size_t> lengths;
    size_t everyCut = fileSize <= kEveryCutUpTo ? fileSize : kLargeFixtureHeaders;
    for (size_t length = 0; length < fileSize; length += length < everyCut ? 1 : kCutStride) lengths.push_back(length);
    return lengths;
}

size_t ReadWithEveryReader(const Bytes &input)
{
    size_t handedBack = 0;
    for (const InputReader &reader : kInputReaders)
        if (!reader.readsDescription) handedBack += reader.read(ByteRange{input.data(), input.size()});
    return handedBack;
}

TEST(TruncatedFixtures, EveryCutReadsWithoutFault)
{
    std::vector<std::filesystem::path> fixtures = MediaFixtures();
    ASSERT_FALSE(fixtures.empty());
    for (const std::filesystem::path &path : fixtures) {
        SCOPED_TRACE(path.string());
        Bytes file = ReadFile(path);
        ASSERT_GT(ReadWithEveryReader(file), 0u) << "the whole file gives its pictures or entries";
        for (size_t length : CutLengths(file.size())) {
            // A block of exactly the cut's size, so that a read past the cut shows.
            Bytes cut(file.begin(), file.begin() + length);
            ReadWithEveryReader(cut);
        }
    }
}

}  // namespace
