#include "host/unzip32/archive_file.h"

#include <memory>

#include "common/mapped_file.h"

static std::vector<std::unique_ptr<OpenArchive>> archives;

OpenArchive::~OpenArchive() {
    MappedFile mapped{bytes.data, bytes.size};
    UnmapWholeFile(&mapped);
}

static ByteRange MapFile(const char *ansiPath) {
    HANDLE file = CreateFileA(ansiPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return ByteRange{nullptr, 0};
    MappedFile mapped = MapWholeFile(file);
    CloseHandle(file);
    return ByteRange{mapped.bytes, mapped.size};
}

// A UTF-8 name goes over to the ANSI code page; others pass as they are stored.
static std::string AnsiName(const ZipEntry &entry) {
    const char *stored = entry.name.c_str();
    if (!entry.utf8) return stored;
    int wideLength = MultiByteToWideChar(CP_UTF8, 0, stored, -1, nullptr, 0);
    if (wideLength <= 0) return std::string();
    std::wstring wide(size_t(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, stored, -1, &wide[0], wideLength);
    int ansiLength = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (ansiLength <= 0) return std::string();
    std::string ansi(size_t(ansiLength), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &ansi[0], ansiLength, nullptr, nullptr);
    ansi.resize(size_t(ansiLength) - 1);
    return ansi;
}

OpenArchive *OpenArchiveFile(const char *ansiPath) {
    std::unique_ptr<OpenArchive> archive(new OpenArchive());
    archive->bytes = MapFile(ansiPath);
    if (!archive->bytes.data || !ReadZipDirectory(archive->bytes, &archive->entries)) return nullptr;
    for (const ZipEntry &entry : archive->entries) archive->names.push_back(AnsiName(entry));
    // No search runs until the first Find.
    archive->nextEntry = archive->entries.size();
    archives.push_back(std::move(archive));
    return archives.back().get();
}

OpenArchive *FindOpenArchive(HANDLE handle) {
    for (const std::unique_ptr<OpenArchive> &archive : archives)
        if (archive.get() == handle) return archive.get();
    return nullptr;
}

bool CloseArchiveFile(HANDLE handle) {
    for (auto at = archives.begin(); at != archives.end(); ++at)
        if (at->get() == handle) {
            archives.erase(at);
            return true;
        }
    return false;
}
