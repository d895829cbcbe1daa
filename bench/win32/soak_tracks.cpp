/*
 * Turns kind names into playable tracks, driven by one table of rows. Each requested name is
 * looked up in the table, and its row decides what is laid out on disk: a copied fixture, a
 * generated track file with or without a picture beside it, or nothing for a URL. The first
 * unknown name or failed copy ends the run with false, and tracks made before it stay in the
 * caller's list.
 */
#include "bench/win32/soak_tracks.h"

#include <stdio.h>

#include "tests/support/file_bytes.h"
#include "tests/support/host_world.h"

namespace {

// A file copied from the fixtures under the name the track plays; "" for none.
struct KindFiles {
    const char *name;
    const wchar_t *fixture;
    const wchar_t *copyAs;
    const wchar_t *picture;    // a fixture's picture bytes, laid beside as folder.jpg
    // For an archive this names an entry inside the copied file, as in album.zip/01.mp3.
    const wchar_t *trackPath;  // the track inside the kind's folder, or a URL
};

const KindFiles kKinds[] = {
    {"id3v2", L"ffmpeg_id3v23_apic.mp3", L"track.mp3", L"", L"track.mp3"},
    {"flac", L"metaflac_one_picture.flac", L"track.flac", L"", L"track.flac"},
    {"mp4", L"ffmpeg_covr.m4a", L"track.m4a", L"", L"track.m4a"},
    {"ape", L"mutagen_ape_cover.mp3", L"track.mp3", L"", L"track.mp3"},
    {"zip", L"zip\\pictures_deflated.zip", L"album.zip", L"", L"album.zip/01.mp3"},
    {"folder", L"", L"", L"expected\\ffmpeg_id3v23_apic.mp3.apic.bin", L"track.mp3"},
    {"none", L"", L"", L"", L"track.mp3"},
    {"url", L"", L"", L"", L"http://radio.example/stream"},
};

const KindFiles *FindKind(const std::string &name)
{
    for (const KindFiles &kind : kKinds)
        if (name == kind.name) return &kind;
    return nullptr;
}

bool Copy(const std::wstring &from, const std::wstring &to)
{
    // FALSE lets the copy replace a file left by an earlier run.
    if (CopyFileW(from.c_str(), to.c_str(), FALSE)) return true;
    printf("soak: cannot copy %ls\n", from.c_str());
    return false;
}

bool MakeTrack(const std::wstring &fixtures, const KindFiles &kind, HostTrack *track)
{
    track->title = L"Soak track";
    track->artist = L"The Artist";
    track->album = L"The Album";
    // A URL has nothing on disk, so it returns before a folder is made.
    if (wcsstr(kind.trackPath, L"://")) {
        track->path = kind.trackPath;
        track->lengthSeconds = 0;
        track->hasStreamRecord = false;
        return true;
    }
    // Widens char by char, which is enough for the table's plain ASCII names.
    std::wstring name(kind.name, kind.name + strlen(kind.name));
    std::wstring folder = TempFolder(name.c_str());
    track->path = folder + L"\\" + kind.trackPath;
    // The copied fixture is itself the track or its archive, so a row with a fixture never reaches
    // the picture step below.
    if (*kind.fixture) return Copy(fixtures + kind.fixture, folder + L"\\" + kind.copyAs);
    if (*kind.picture && !Copy(fixtures + kind.picture, folder + L"\\folder.jpg")) return false;
    WriteTrackFile(track->path);
    return true;
}

}  // namespace

const std::vector<std::string> &SoakKindNames()
{
    static std::vector<std::string> names;
    if (names.empty())
        for (const KindFiles &kind : kKinds) names.push_back(kind.name);
    return names;
}

bool MakeSoakTracks(const std::wstring &fixtures, const std::vector<std::string> &kinds, std::vector<SoakKind> *tracks)
{
    for (const std::string &name : kinds) {
        const KindFiles *kind = FindKind(name);
        if (!kind) {
            printf("soak: no track kind \"%s\"\n", name.c_str());
            return false;
        }
        // The name points at the table's literal, not the caller's string, so it stays valid after
        // kinds is gone.
        SoakKind made = {kind->name, HostTrack()};
        if (!MakeTrack(fixtures, *kind, &made.track)) return false;
        tracks->push_back(made);
    }
    return true;
}
