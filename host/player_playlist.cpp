/*
 * Reads a playlist file whole, turns it into wide text and cuts it into lines and then fields, one
 * HostTrack for each line that is not empty. ReadPlaylistFile drives the steps and fails only when
 * the file cannot be read or is too large.
 */
#include "host/player_playlist.h"

#include <stdlib.h>

#include "common/code_page.h"

static const DWORD kMaxPlaylistBytes = 1 << 20;

static bool ReadUtf8File(const wchar_t *path, std::wstring &text)
{
    HANDLE file =
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD size = GetFileSize(file, nullptr);
    // A failed GetFileSize gives 0xFFFFFFFF, which is over the limit and is refused like a file
    // that is too large. An empty file skips the read and counts as success.
    std::string bytes(size <= kMaxPlaylistBytes ? size : 0, '\0');
    DWORD read = 0;
    bool ok = size <= kMaxPlaylistBytes && (size == 0 || ReadFile(file, &bytes[0], size, &read, nullptr));
    CloseHandle(file);
    if (!ok) return false;
    bytes.resize(read);
    // A byte order mark left in place would become part of the first track's path.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    text = WideFromCodePage(CP_UTF8, bytes);
    return true;
}

static std::vector<std::wstring> SplitFields(const std::wstring &line)
{
    std::vector<std::wstring> fields;
    size_t begin = 0;
    for (;;) {
        size_t end = line.find(L'|', begin);
        // Empty fields are kept, so "a||b" gives three and later fields hold their places.
        fields.push_back(line.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin));
        if (end == std::wstring::npos) return fields;
        begin = end + 1;
    }
}

static HostTrack TrackFromLine(const std::wstring &line)
{
    enum { kPath, kTitle, kArtist, kAlbum, kSeconds };
    std::vector<std::wstring> fields = SplitFields(line);
    // Pads a short line with empty fields and drops extra ones, so every index below is valid.
    fields.resize(kSeconds + 1);
    HostTrack track;
    track.path = fields[kPath];
    track.title = fields[kTitle];
    track.artist = fields[kArtist];
    track.album = fields[kAlbum];
    if (!fields[kSeconds].empty()) track.lengthSeconds = int(wcstol(fields[kSeconds].c_str(), nullptr, 10));
    return track;
}

bool ReadPlaylistFile(const wchar_t *path, std::vector<HostTrack> &tracks)
{
    std::wstring text;
    if (!ReadUtf8File(path, text)) return false;
    // Reached only after a successful read; on failure the caller's list is unchanged.
    tracks.clear();
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find(L'\n', begin);
        std::wstring line = text.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin);
        begin = end == std::wstring::npos ? text.size() : end + 1;
        // Removes the rest of a CRLF line end, so that a blank line counts as empty.
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        if (!line.empty()) tracks.push_back(TrackFromLine(line));
    }
    return true;
}
