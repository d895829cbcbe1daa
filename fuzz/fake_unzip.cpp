#include "fuzz/fake_unzip.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "art/zip/zip_find.h"
#include "host/unzip32/extract_command.h"
#include "host/unzip32/wildcard.h"

namespace {

const uint8_t kOpenFails = 0x01, kHeapRefuses = 0x02;
const int kCodePageShift = 2;
const unsigned kCodePages[] = {1252, 932, 950, 65001};
const uint8_t kListingEnds = 0xFF;
const size_t kEntriesOffset = 2;

struct FakeEntry {
    int answer;
    uint32_t originalSize, compressedSize, reportedWritten;
    ByteRange name, content;
    std::string nameText;  // the name up to its first NUL, as the patterns see it
};

struct FakeLibrary {
    ByteRange input;
    unsigned codePage;
    std::vector<FakeEntry> entries;  // in listing order, read once
    size_t next;                     // the next entry to list
    bool listing;
    int openArchives, heapBlocks;
    std::string lastCommand;
};
FakeLibrary Library;
char ArchiveHandle;

// The entry at offset, and the offset after it; false past the input's end.
bool ReadEntry(size_t at, FakeEntry *entry, size_t *after)
{
    const ByteRange &in = Library.input;
    if (at >= in.size) return false;
    uint8_t answer = in.U8(at);
    entry->answer = answer == kListingEnds ? kUnzipFindEnd : answer;
    entry->originalSize = in.U32LE(at + 1);
    entry->compressedSize = in.U32LE(at + 5);
    entry->reportedWritten = in.U32LE(at + 9);
    size_t nameLength = in.U16LE(at + 13);
    entry->name = in.Sub(at + 15, nameLength);
    size_t contentAt = at + 15 + entry->name.size;
    entry->content = in.Sub(contentAt + 2, in.U16LE(contentAt));
    *after = contentAt + 2 + entry->content.size;
    entry->nameText.assign(reinterpret_cast<const char *>(entry->name.data), entry->name.size);
    entry->nameText.resize(strnlen(entry->nameText.c_str(), entry->nameText.size()));
    return true;
}

void FillRecord(const FakeEntry &entry, UnzipRecord *record)
{
    memset(record->bytes, 0, sizeof record->bytes);
    memcpy(record->bytes + kUnzipRecordOriginalSizeOffset, &entry.originalSize, 4);
    memcpy(record->bytes + kUnzipRecordCompressedSizeOffset, &entry.compressedSize, 4);
    size_t room = sizeof record->bytes - kUnzipRecordNameOffset;
    memcpy(record->bytes + kUnzipRecordNameOffset, entry.name.data, entry.name.size < room ? entry.name.size : room);
}

bool IsLeadByteOfTheInput(unsigned char byte)
{
    return IsAnsiLeadByte(Library.codePage, byte);
}

bool NameMatches(const char *pattern, const FakeEntry &entry)
{
    return MatchesWildcard(pattern, entry.nameText.c_str(), IsLeadByteOfTheInput);
}

// The next listed entry whose name matches, as the library's finds give it.
int FindMatching(const char *pattern, UnzipRecord *record)
{
    while (Library.listing && Library.next < Library.entries.size()) {
        const FakeEntry &entry = Library.entries[Library.next++];
        if (entry.answer == kUnzipFindEnd) break;
        if (!NameMatches(pattern, entry)) continue;
        FillRecord(entry, record);
        return entry.answer;
    }
    Library.listing = false;
    return kUnzipFindEnd;
}

std::string Pattern;

void *OpenArchive(const char *)
{
    if (Library.input.U8(0) & kOpenFails) return nullptr;
    ++Library.openArchives;
    return &ArchiveHandle;
}

int CloseArchive(void *)
{
    --Library.openArchives;
    return 0;
}

int FindFirst(void *, const char *pattern, UnzipRecord *record)
{
    Pattern = pattern;
    Library.next = 0;
    Library.listing = true;
    return FindMatching(Pattern.c_str(), record);
}

int FindNext(void *, UnzipRecord *record)
{
    return FindMatching(Pattern.c_str(), record);
}

// Writes the content of the entry the command line names, as much as the buffer takes.
int ExtractMem(const char *commandLine, uint8_t *buffer, uint32_t size, uint32_t *written)
{
    Library.lastCommand = commandLine;
    std::string archive, pattern;
    if (!ParseExtractCommand(commandLine, &archive, &pattern)) return kFakeNoEntry;
    for (const FakeEntry &entry : Library.entries) {
        if (!NameMatches(pattern.c_str(), entry)) continue;
        memcpy(buffer, entry.content.data, entry.content.size < size ? entry.content.size : size);
        *written = entry.reportedWritten;
        return Library.input.U8(1);
    }
    return kFakeNoEntry;
}

void *Allocate(size_t size)
{
    if ((Library.input.U8(0) & kHeapRefuses) || size > kFakeHeapLimit) return nullptr;
    ++Library.heapBlocks;
    return calloc(1, size);
}

void Release(void *block)
{
    --Library.heapBlocks;
    free(block);
}

const UnzipSeam kFakeSeam = {OpenArchive, CloseArchive, FindFirst, FindNext, ExtractMem, Allocate, Release};

}  // namespace

const UnzipSeam &StartFakeUnzip(ByteRange input, unsigned *codePage)
{
    Library = FakeLibrary{};
    Library.input = input;
    Library.codePage = kCodePages[(input.U8(0) >> kCodePageShift) & 3];
    FakeEntry entry;
    for (size_t at = kEntriesOffset, after = 0; ReadEntry(at, &entry, &after); at = after)
        Library.entries.push_back(entry);
    *codePage = Library.codePage;
    return kFakeSeam;
}

bool FakeUnzipBalanced()
{
    return Library.openArchives == 0 && Library.heapBlocks == 0;
}

const char *FakeUnzipLastCommand()
{
    return Library.lastCommand.c_str();
}
