#include "host/unzip32/archive_file.h"

#include <memory>

#include "common/code_page.h"
#include "common/mapped_file.h"

static std::vector<std::unique_ptr<OpenArchive>> archives;

OpenArchive::~OpenArchive()
{
    MappedFile mapped{bytes.data, bytes.size};
    UnmapWholeFile(&mapped);
}

static ByteRange MapFile(const char *ansiPath)
{
    HANDLE file =
        CreateFileA(ansiPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return ByteRange{nullptr, 0};
    MappedFile mapped = MapWholeFile(file);
    CloseHandle(file);
    return ByteRange{mapped.bytes, mapped.size};
}

// A UTF-8 name goes over to the ANSI code page; others pass as they are stored.
static std::string AnsiName(const ZipEntry &entry)
{
    // The name ends at its first NUL, as the C string it is handed over as.
    std::string stored = entry.name.c_str();
    if (!entry.utf8) return stored;
    return CodePageFromWide(CP_ACP, WideFromCodePage(CP_UTF8, stored));
}

OpenArchive *OpenArchiveFile(const char *ansiPath)
{
    std::unique_ptr<OpenArchive> archive(new OpenArchive());
    archive->bytes = MapFile(ansiPath);
    if (!archive->bytes.data || !ReadZipDirectory(archive->bytes, &archive->entries)) return nullptr;
    for (const ZipEntry &entry : archive->entries) archive->names.push_back(AnsiName(entry));
    // No search runs until the first Find.
    archive->nextEntry = archive->entries.size();
    archives.push_back(std::move(archive));
    return archives.back().get();
}

OpenArchive *FindOpenArchive(HANDLE handle)
{
    for (const std::unique_ptr<OpenArchive> &archive : archives)
        if (archive.get() == handle) return archive.get();
    return nullptr;
}

bool CloseArchiveFile(HANDLE handle)
{
    for (auto at = archives.begin(); at != archives.end(); ++at)
        if (at->get() == handle) {
            archives.erase(at);
            return true;
        }
    return false;
}
