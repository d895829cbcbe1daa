// Every input of the fuzz corpora through its target's reader, under the sanitizers.
#include <filesystem>
#include <gtest/gtest.h>

#include "tests/unit/native/fixture_files.h"
#include "tests/unit/native/reader_table.h"

namespace {

TEST(FuzzCorpus, EveryInputReadsWithoutFault)
{
    // Each reader is paired with the corpus folder named after its fuzz target.
    for (const InputReader &reader : kInputReaders) {
        std::filesystem::path folder = std::filesystem::path(FUZZ_DIR) / "corpus" / reader.fuzzTarget;
        int inputs = 0;
        for (const auto &entry : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            Bytes input = ReadFile(entry.path());
            reader.read(ByteRange{input.data(), input.size()});
            ++inputs;
        }
        // An empty folder would pass without reading anything, so at least one input is required;
        // a missing folder makes directory_iterator throw, which fails the test too.
        EXPECT_GT(inputs, 0) << folder;
    }
}

}  // namespace
