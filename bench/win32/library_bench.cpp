// The new-track event (event 2) in a large library, the time the event takes on
// the player's thread with the view left to settle after each: in a folder of
// 20,000 files without a picture and in one whose only picture is a *.jpg,
// against the same event in a folder of 10 files; beside a 100 KB folder.jpg,
// against one plain read of it, and beside a 60 MB folder.jpg that is no
// picture, against that event; and in a zip archive of 10,000 entries whose
// last is its folder.jpg or its only *.jpg, or that holds no picture, against
// one open and walk of the archive through unzip32.dll's own entries. Beside them, the art worker's one listing of the
// 20,000 files (FindFolderPicture) against a plain listing of them, and the
// time from the event until the view settles. The folders and the archives are
// kept from one run to the next in large-library beside the program.
#include <wchar.h>

#include "art/folder_picture.h"
#include "art/picture_names.h"
#include "art/zip/unzip_api.h"
#include "bench/win32/paint_bench_support.h"
#include "bench/win32/zip_bench_support.h"
#include "common/module_entries.h"
#include "interface/unzip_interface.h"

const int kSmallFolderFiles = 10;
const int kLargeFolderFiles = 20000;
const int kArchiveEntries = 10000;
const DWORD kFolderPictureBytes = 100 * 1024;
const long long kLargeNonPictureBytes = 60LL << 20;
const int kEventRuns = 100;
const int kListingRuns = 20;
const DWORD kSettleTimeoutMs = 30000;

// The library's tracks, in the playlist's order.
enum LibraryTrack {
    kTenFiles,
    kLargeWithoutPicture,
    kLargeWithJpg,
    kBesideFolderJpg,
    kArchiveFolderJpgLast,
    kArchiveJpgLast,
    kArchiveWithoutPicture,
    kBesideLargeNonPicture,
    kLibraryTrackCount
};

struct Library {
    std::vector<HostTrack> playlist;
    std::wstring largeWithoutPicture, largeWithJpg;  // the folders
    std::wstring folderJpg;                          // the picture's path
    // In the ANSI code page, as unzip32 takes them.
    std::string archiveFolderJpgLast, archiveJpgLast, archiveWithoutPicture;
};

// False once a track did not play or the view did not settle.
static bool AllMeasured = true;

static void Settle()
{
    if (!PumpUntil(ViewSettled, kSettleTimeoutMs)) AllMeasured = false;
}

static std::wstring NumberedTrackName(int number)
{
    wchar_t name[32];
    swprintf(name, sizeof name / sizeof name[0], L"%05d track.mp3", number);
    return name;
}

static std::wstring LibraryFolder(const wchar_t *name)
{
    return KeptFolder(L"large-library", name);
}

// A folder of count files, the first one the track played; answers its path.
static std::wstring WriteFolderOfTracks(const wchar_t *name, int count)
{
    std::wstring folder = LibraryFolder(name);
    for (int i = count; i > 1; --i) WriteTrackFile(folder + L"\\" + NumberedTrackName(i));
    return WriteTrackFile(folder + L"\\" + NumberedTrackName(1));
}

static std::wstring FolderOf(const std::wstring &path)
{
    return path.substr(0, path.find_last_of(L'\\'));
}

static std::string AnsiPath(const std::wstring &path)
{
    char ansi[MAX_PATH] = {};
    WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, ansi, MAX_PATH, nullptr, nullptr);
    return ansi;
}

// kArchiveEntries track entries, the last of them replaced by last when given.
static std::wstring WriteArchive(const wchar_t *name, const StoredZipEntry *last, std::string *ansiPath)
{
    std::vector<StoredZipEntry> entries;
    for (int i = 1; i <= kArchiveEntries; ++i) {
        std::wstring track = NumberedTrackName(i);
        entries.push_back({std::string(track.begin(), track.end()), {}});
    }
    if (last) entries.back() = *last;
    std::wstring archive = LibraryFolder(name) + L"\\album.zip";
    if (!WriteStoredZip(archive, entries)) return std::wstring();
    *ansiPath = AnsiPath(archive);
    return archive + L"/" + NumberedTrackName(1);
}

// A small JPEG's bytes, as a *.jpg in a folder or an archive's folder.jpg holds them.
static std::vector<uint8_t> SmallPicture(const std::wstring &path)
{
    if (!WriteNoisyPicture(path, kPaddingPictureSide, kPaddingPictureSide, L"image/jpeg")) return {};
    return ReadFileBytes(path);
}

static bool WriteLibrary(Library *library)
{
    std::wstring tracks[kLibraryTrackCount];
    tracks[kTenFiles] = WriteFolderOfTracks(L"ten-files", kSmallFolderFiles);
    tracks[kLargeWithoutPicture] = WriteFolderOfTracks(L"large-without-picture", kLargeFolderFiles);
    tracks[kLargeWithJpg] = WriteFolderOfTracks(L"large-with-jpg", kLargeFolderFiles - 1);
    library->largeWithoutPicture = FolderOf(tracks[kLargeWithoutPicture]);
    library->largeWithJpg = FolderOf(tracks[kLargeWithJpg]);
    std::vector<uint8_t> picture = SmallPicture(library->largeWithJpg + L"\\scan.jpg");
    tracks[kBesideFolderJpg] = WriteTrackFile(LibraryFolder(L"beside-folder-jpg") + L"\\01 track.mp3");
    library->folderJpg = FolderOf(tracks[kBesideFolderJpg]) + L"\\folder.jpg";
    StoredZipEntry folderJpg = {"folder.jpg", picture}, jpg = {"scan.jpg", picture};
    tracks[kArchiveFolderJpgLast] =
        WriteArchive(L"archive-folder-jpg-last", &folderJpg, &library->archiveFolderJpgLast);
    tracks[kArchiveJpgLast] = WriteArchive(L"archive-jpg-last", &jpg, &library->archiveJpgLast);
    tracks[kArchiveWithoutPicture] = WriteArchive(L"archive-without-picture", nullptr, &library->archiveWithoutPicture);
    tracks[kBesideLargeNonPicture] = WriteTrackFile(LibraryFolder(L"beside-60mb-non-picture") + L"\\01 track.mp3");
    if (!WriteEmptyFileOfSize(FolderOf(tracks[kBesideLargeNonPicture]) + L"\\folder.jpg", kLargeNonPictureBytes))
        return false;
    for (const std::wstring &track : tracks) {
        if (track.empty()) return false;
        library->playlist.push_back(TrackAt(track));
    }
    return !picture.empty() && WritePaddedJpeg(library->folderJpg, kFolderPictureBytes);
}

// Each track shows what it should, or the event's figures would measure another search.
static bool ShowsAsMade(const Library &library)
{
    const bool showsPicture[kLibraryTrackCount] = {false, false, true, true, true, true, false, false};
    HostSetPlaylist(library.playlist);
    for (int track = 0; track < kLibraryTrackCount; ++track)
        if (!HostPlay(track) ||
            !PumpUntil(showsPicture[track] ? ViewSettledOnPicture : ViewSettledWhite, kSettleTimeoutMs)) {
            printf("library_bench: track %d does not show %s\n", track, showsPicture[track] ? "its picture" : "white");
            return false;
        }
    return true;
}

static void SendNewTrack()
{
    HostSendPluginEvent(kEventNewTrack, 0, nullptr);
}

// The event at track, which plays (and settles) before each round.
static SettledContender EventAt(int track)
{
    return {[track] {
                if (!HostPlay(track)) AllMeasured = false;
                Settle();
            },
            SendNewTrack, Settle};
}

// The event at track and the view settling after it, all timed.
static SettledContender EventUntilSettledAt(int track)
{
    SettledContender event = EventAt(track);
    event.call = [] {
        SendNewTrack();
        Settle();
    };
    event.settle = nullptr;
    return event;
}

// Entries listed by one open and one walk of the whole archive, as the band's search does it.
static int WalkArchive(const UnzipApiTable &unzip, const std::string &archive)
{
    HARC handle = unzip.OpenArchive(nullptr, archive.c_str(), kUnzipOpenMode);
    if (!handle) return 0;
    INDIVIDUALINFO info;
    int listed = 0;
    for (int found = unzip.FindFirst(handle, "*", &info); found != kUnzipNoMatch; found = unzip.FindNext(handle, &info))
        ++listed;
    unzip.CloseArchive(handle);
    return listed;
}

// The entries of the unzip32.dll the band loaded for the archive's track.
static bool BindUnzipWalk(UnzipApiTable *unzip)
{
    HMODULE library = GetModuleHandleW(L"unzip32.dll");
    if (!library) return false;
    BindModuleTable(library, kUnzipEntryNames, unzip);
    return unzip->OpenArchive && unzip->FindFirst && unzip->FindNext && unzip->CloseArchive;
}

static void MeasureEvents(const Library &library, const UnzipApiTable &unzip)
{
    enum {
        kEventInTen,
        kEventWithoutPicture,
        kEventWithJpg,
        kReadFolderJpg,
        kEventBesideFolderJpg,
        kEventBesideLargeNonPicture,
        kWalkFolderJpgArchive,
        kEventFolderJpgArchive,
        kWalkJpgArchive,
        kEventJpgArchive,
        kWalkArchiveWithoutPicture,
        kEventArchiveWithoutPicture
    };
    std::vector<double> times = MicrosecondsPerSettledCall(
        kEventRuns, {
                        EventAt(kTenFiles),
                        EventAt(kLargeWithoutPicture),
                        EventAt(kLargeWithJpg),
                        {nullptr, [&] { ReadFileBytes(library.folderJpg); }, nullptr},
                        EventAt(kBesideFolderJpg),
                        EventAt(kBesideLargeNonPicture),
                        {nullptr, [&] { WalkArchive(unzip, library.archiveFolderJpgLast); }, nullptr},
                        EventAt(kArchiveFolderJpgLast),
                        {nullptr, [&] { WalkArchive(unzip, library.archiveJpgLast); }, nullptr},
                        EventAt(kArchiveJpgLast),
                        {nullptr, [&] { WalkArchive(unzip, library.archiveWithoutPicture); }, nullptr},
                        EventAt(kArchiveWithoutPicture),
                    });
    printf("the new-track event (event 2) on the player's thread, the view settled after each, microseconds\n");
    PrintBaseline("baseline: event 2 in a folder of 10 files", times[kEventInTen]);
    PrintAgainstGoal("20,000 files without a picture", times[kEventWithoutPicture], times[kEventInTen], "<= 1.5x");
    PrintAgainstGoal("20,000 files, the only picture a *.jpg", times[kEventWithJpg], times[kEventInTen], "<= 1.5x");
    PrintBaseline("baseline: CreateFileW + ReadFile, 100 KB folder.jpg", times[kReadFolderJpg]);
    PrintAgainstGoal("event 2 beside that folder.jpg", times[kEventBesideFolderJpg], times[kReadFolderJpg], "<= 2x");
    PrintAgainstGoal("event 2 beside a 60 MB folder.jpg that is no picture", times[kEventBesideLargeNonPicture],
                     times[kEventBesideFolderJpg], "<= 1x");
    printf("the new-track event in a zip archive of %d entries, microseconds\n", kArchiveEntries);
    PrintBaseline("baseline: unzip32 open, FindFirst/FindNext, close", times[kWalkFolderJpgArchive]);
    PrintAgainstGoal("event 2, folder.jpg the archive's last entry", times[kEventFolderJpgArchive],
                     times[kWalkFolderJpgArchive], "<= 1.5x");
    PrintBaseline("baseline: that walk of the *.jpg archive", times[kWalkJpgArchive]);
    PrintAgainstGoal("event 2, its only picture a *.jpg, the last entry", times[kEventJpgArchive],
                     times[kWalkJpgArchive], "<= 1.5x");
    PrintBaseline("baseline: that walk of the archive without a picture", times[kWalkArchiveWithoutPicture]);
    PrintAgainstGoal("event 2, no picture in the archive", times[kEventArchiveWithoutPicture],
                     times[kWalkArchiveWithoutPicture], "<= 1.5x");
}

// The files of folder, listed as a directory search lists them.
static int ListFolder(const std::wstring &folder)
{
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int listed = 1;
    while (FindNextFileW(search, &entry)) ++listed;
    FindClose(search);
    return listed;
}

// The worker's search of folder with every picture name, taking the first picture it reads.
static void SearchFolder(const std::wstring &folder)
{
    FolderSearch search = {};
    wcsncpy(search.folder, folder.c_str(), MAX_PATH - 1);
    search.names = AllPictureNames();
    FindFolderPicture(search, KeepReadingToTheEnd, [](IStream *) { return true; });
}

static void MeasureWorkerListing(const Library &library)
{
    enum { kListing, kSearchWithoutPicture, kSearchWithJpg, kSettledTen, kSettledWithoutPicture, kSettledWithJpg };
    std::vector<double> times = MicrosecondsPerSettledCall(
        kListingRuns, {
                          {nullptr, [&] { ListFolder(library.largeWithoutPicture); }, nullptr},
                          {nullptr, [&] { SearchFolder(library.largeWithoutPicture); }, nullptr},
                          {nullptr, [&] { SearchFolder(library.largeWithJpg); }, nullptr},
                          EventUntilSettledAt(kTenFiles),
                          EventUntilSettledAt(kLargeWithoutPicture),
                          EventUntilSettledAt(kLargeWithJpg),
                      });
    for (double &time : times) time /= 1000;
    printf("the art worker's search of a folder of 20,000 files, milliseconds\n");
    PrintBaseline("baseline: FindFirstFileW/FindNextFileW over it", times[kListing]);
    PrintAgainstBaseline("FindFolderPicture, no picture there", times[kSearchWithoutPicture], times[kListing]);
    PrintAgainstBaseline("FindFolderPicture, its only picture a *.jpg", times[kSearchWithJpg], times[kListing]);
    printf("from event 2 until the view has settled, milliseconds\n");
    PrintBaseline("baseline: in a folder of 10 files", times[kSettledTen]);
    PrintAgainstBaseline("20,000 files without a picture", times[kSettledWithoutPicture], times[kSettledTen]);
    PrintAgainstBaseline("20,000 files, the only picture a *.jpg", times[kSettledWithJpg], times[kSettledTen]);
}

int main()
{
    Library library;
    UnzipApiTable unzip = {};
    if (!StartBenchGdiplus() || !StartHostWithPlugin() || !WriteLibrary(&library)) {
        printf("library_bench: GDI+, the host or the plug-in did not start, or the library was not written\n");
        return 1;
    }
    if (!ShowsAsMade(library)) return 1;
    if (!BindUnzipWalk(&unzip) || WalkArchive(unzip, library.archiveFolderJpgLast) != kArchiveEntries ||
        WalkArchive(unzip, library.archiveJpgLast) != kArchiveEntries ||
        WalkArchive(unzip, library.archiveWithoutPicture) != kArchiveEntries ||
        ListFolder(library.largeWithoutPicture) != kLargeFolderFiles + 2) {
        printf("library_bench: unzip32.dll's walk or the folder's listing does not see every entry\n");
        return 1;
    }
    MeasureEvents(library, unzip);
    fflush(stdout);
    MeasureWorkerListing(library);
    if (!AllMeasured) printf("library_bench: a track did not play, or the view did not settle after an event\n");
    fflush(stdout);
    // The host window stays up: hiding a shown top-level window costs seconds under Xvfb.
    ExitProcess(AllMeasured ? 0 : 1);
}
