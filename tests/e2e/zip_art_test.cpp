// Album art from the zip archive that holds the track, read through the
// unzip32.dll stand-in, as the view shows it on screen.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

// The test pictures are solid and strongly coloured, so the colour on screen tells which picture
// was chosen even after JPEG has shifted it slightly. White is what the tests expect when no
// picture is shown.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
const COLORREF kYellow = RGB(255, 255, 0), kMagenta = RGB(255, 0, 255), kCyan = RGB(0, 255, 255);
// This equals kGreen, so the label test uses a blue picture to keep the label apart from the art.
const COLORREF kLabelGreen = RGB(0, 255, 0);

const wchar_t kNoExtractVariable[] = L"VARNU_UNZIP_WITHOUT_EXTRACT";

// The archives are built as text of bytes.
std::string FileBytes(const std::wstring &path)
{
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// An encoded solid picture, JPEG or PNG by the name's extension.
std::string PictureBytes(const std::string &name, COLORREF colour)
{
    // Only a lower-case "png" ending selects PNG; everything else, "COVER.JPG" included, is
    // encoded as JPEG.
    bool png = name.size() > 3 && name.compare(name.size() - 3, 3, "png") == 0;
    // The encoder writes to a path, so the picture takes a detour through a file. That file has no
    // extension: the MIME type alone selects the format.
    std::wstring path = TempFolder(L"zip-picture") + L"\\picture";
    EXPECT_TRUE(WriteSolidPicture(path, 40, 40, colour, png ? L"image/png" : L"image/jpeg"));
    return FileBytes(path);
}

// The CRC-32 that zip archives use, worked bit by bit from the low end. Empty input gives 0,
// because the starting value is inverted again at the end.
uint32_t Crc32(const std::string &bytes)
{
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in only when a 1 is shifted out.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Appends the low 16 bits, low byte first as the zip format requires: 0x0021 becomes the bytes 21
// 00. Higher bits are dropped.
void Put16(std::string *out, uint32_t n)
{
    out->push_back(char(n & 0xFF));
    out->push_back(char((n >> 8) & 0xFF));
}

// The low half goes first, so the signature 0x04034b50 comes out as 50 4B 03 04, the letters "PK"
// followed by 3 and 4.
void Put32(std::string *out, uint32_t n)
{
    Put16(out, n & 0xFFFF);
    Put16(out, n >> 16);
}

struct Entry {
    std::string name;
    std::string bytes;
    // Makes StoredZip record a wrong checksum while the bytes themselves stay intact.
    bool badCrc = false;
};

// An entry holding a solid picture of colour.
Entry Picture(const std::string &name, COLORREF colour)
{
    return Entry{name, PictureBytes(name, colour)};
}

// A zip archive of stored entries in the given order.
std::string StoredZip(const std::vector<Entry> &entries)
{
    // The local entries and the central directory grow side by side, because each directory record
    // needs the offset of its entry. The directory is appended once all the entries are in place.
    std::string archive, directory;
    for (const Entry &entry : entries) {
        // These 26 bytes are identical in the local header and the directory record, so they are
        // built once and added to both. Their order is fixed by the format.
        std::string fields;
        Put16(&fields, 20);          // version needed
        Put16(&fields, 0);           // flags
        Put16(&fields, 0);           // stored
        // The time is the low half and the date the high half. In 0x0021 the day is 1, the month
        // is 1 (0x20) and the year is 0, counted from 1980.
        Put32(&fields, 0x00210000);  // 1980-01-01 00:00
        // Flipping the lowest bit guarantees a mismatch, whatever the true checksum is.
        Put32(&fields, Crc32(entry.bytes) ^ (entry.badCrc ? 1 : 0));
        Put32(&fields, uint32_t(entry.bytes.size()));  // compressed
        Put32(&fields, uint32_t(entry.bytes.size()));  // original
        Put16(&fields, uint32_t(entry.name.size()));
        Put16(&fields, 0);  // extra field
        Put32(&directory, 0x02014b50);
        Put16(&directory, 20);  // made by MS-DOS
        directory += fields;
        Put16(&directory, 0);  // comment
        Put16(&directory, 0);  // disk
        Put16(&directory, 0);  // internal attributes
        Put32(&directory, 0);  // external attributes
        // The offset of this entry's local header, so it must be taken before the header is
        // appended below. The first entry gets 0; after one with a 9-character name and 10 bytes
        // of data the next gets 4 + 26 + 9 + 10 = 49.
        Put32(&directory, uint32_t(archive.size()));
        directory += entry.name;
        Put32(&archive, 0x04034b50);
        archive += fields + entry.name + entry.bytes;
    }
    // Taken before the directory is appended, since the end record has to say where the directory
    // starts.
    uint32_t directoryOffset = uint32_t(archive.size());
    archive += directory;
    Put32(&archive, 0x06054b50);
    // One 32-bit zero fills two 16-bit fields: this disk's number and the disk on which the
    // directory starts.
    Put32(&archive, 0);  // disks
    Put16(&archive, uint32_t(entries.size()));
    Put16(&archive, uint32_t(entries.size()));
    Put32(&archive, uint32_t(directory.size()));
    Put32(&archive, directoryOffset);
    Put16(&archive, 0);  // comment
    return archive;
}

struct FolderPicture {
    const wchar_t *name;
    COLORREF colour;
};

// A folder holding the archive (named archiveName) and the given pictures beside
// it; answers the path of the track 01.mp3 inside the archive.
std::wstring ArchiveTrack(const wchar_t *folderName, const std::string &archive,
                          std::initializer_list<FolderPicture> besides = {}, const wchar_t *archiveName = L"album.zip")
{
    std::wstring folder = TempFolder(folderName);
    std::wstring archivePath = folder + L"\\" + archiveName;
    EXPECT_TRUE(WriteFileBytes(archivePath, archive));
    for (const FolderPicture &p : besides)
        EXPECT_TRUE(WriteSolidPicture(folder + L"\\" + p.name, 40, 40, p.colour, L"image/jpeg"));
    // The slash parts the archive's path from the name inside it; the folders before it use
    // backslashes, and tests below rely on that to cut the path. The archives StoredZip builds
    // here need no 01.mp3 entry.
    return archivePath + L"/01.mp3";
}

// Each line passed in must bring its own \r\n. An empty string leaves just the section header, so
// no setting is given a value.
std::string Settings(const std::string &lines)
{
    return "[setting]\r\n" + lines;
}

class ZipArt : public PluginCase {
protected:
    // The plug-in loaded afresh with settings, the track played; the colour it shows.
    // The host keeps the archive mapped while the track is in its playlist, so a case
    // empties the playlist before it writes the next archive.
    COLORREF ShownFor(const std::string &settings, const std::wstring &track)
    {
        // The order matters: unloading can itself write the settings file, so the new text goes in
        // after it, and before the load that is to read it.
        UnloadPlugin();
        WriteSettings(settings);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a colour.
        EXPECT_TRUE(LoadPlugin());
        PlayTracks({TrackAt(track)});
        return ArtCentre();
    }
};

TEST_F(ZipArt, FirstEnabledNameWithARootEntryWins)
{
    const struct {
        const char *what;
        const char *settings;
        std::vector<Entry> entries;
        COLORREF shown;
    } cases[] = {
        {"root cover.jpg after disc1/cover.jpg",
         "",
         {Picture("disc1/cover.jpg", kRed), Picture("cover.jpg", kGreen)},
         kGreen},
        {"root cover.jpg before disc1/cover.jpg",
         "",
         {Picture("cover.jpg", kGreen), Picture("disc1/cover.jpg", kRed)},
         kGreen},
        {"folder.jpg only in a sub-folder",
         "",
         {Picture("art/folder.jpg", kRed), Picture("cover.jpg", kGreen)},
         kGreen},
        {"folder.jpg before cover.jpg whatever the listing",
         "",
         {Picture("cover.jpg", kGreen), Picture("folder.jpg", kRed)},
         kRed},
        {"*.jpg skips a name with a double quote",
         "albumartarchiveflag=1\r\n",
         {Picture("a\"b.jpg", kRed), Picture("z.jpg", kGreen)},
         kGreen},
        {"*.jpg skips a sub-folder entry",
         "albumartarchiveflag=1\r\n",
         {Picture("art/a.jpg", kRed), Picture("b.jpg", kGreen)},
         kGreen},
        {"*.jpg skips names with a backslash or a drive",
         "albumartarchiveflag=1\r\n",
         {Picture("art\\a.jpg", kRed), Picture("..\\b.jpg", kRed), Picture("C:\\c.jpg", kRed), Picture("C:d.jpg", kRed),
          Picture("e.jpg", kGreen)},
         kGreen},
        // Shift_JIS spells 表 as 95 5C: a name of the root under code page 932, a folder under 1252.
        {"*.jpg and a name whose double-byte character ends in 5C",
         "albumartarchiveflag=1\r\n",
         {Picture("\x95\x5C.jpg", kGreen)},
         GetACP() == 932 ? kGreen : kWhite},
        {"*.jpg takes the first in listing order",
         "albumartarchiveflag=1\r\n",
         {Picture("b.jpg", kGreen), Picture("a.jpg", kRed)},
         kGreen},
        {"folder.jpg before folder.jpeg", "", {Picture("folder.jpeg", kBlue), Picture("folder.jpg", kRed)}, kRed},
        {"folder.jpeg before cover.jpg", "", {Picture("cover.jpg", kGreen), Picture("folder.jpeg", kRed)}, kRed},
        {"cover.jpg before cover.jpeg", "", {Picture("cover.jpeg", kBlue), Picture("cover.jpg", kGreen)}, kGreen},
        {"cover.jpeg before *.jpg", "", {Picture("a.jpg", kBlue), Picture("cover.jpeg", kGreen)}, kGreen},
        {"*.jpg before *.jpeg",
         "albumartarchiveflag=1\r\n",
         {Picture("a.jpeg", kRed), Picture("b.jpg", kGreen)},
         kGreen},
        {"*.jpeg before png names", "", {Picture("folder.png", kYellow), Picture("x.jpeg", kBlue)}, kBlue},
        {"a .jpeg spelling shares its bit",
         "albumartarchiveflag=4\r\n",
         {Picture("folder.jpeg", kRed), Picture("a.jpeg", kBlue), Picture("cover.jpeg", kGreen)},
         kGreen},
        {"the library ignores case", "", {Picture("COVER.JPG", kGreen)}, kGreen},
        {"folder.png", "", {Picture("x.png", kCyan), Picture("folder.png", kYellow)}, kYellow},
        {"cover.png", "", {Picture("x.png", kCyan), Picture("cover.png", kMagenta)}, kMagenta},
        {"*.png", "", {Picture("x.png", kCyan)}, kCyan},
        {"jpg names before png names", "", {Picture("folder.png", kYellow), Picture("x.jpg", kBlue)}, kBlue},
        {"only cover.jpg with flag 4",
         "albumartarchiveflag=4\r\n",
         {Picture("folder.jpg", kRed), Picture("a.jpg", kBlue), Picture("cover.jpg", kGreen)},
         kGreen},
        {"no name enabled", "albumartarchiveflag=0\r\n", {Picture("cover.jpg", kGreen)}, kWhite},
        {"flag bits of no name", "albumartarchiveflag=2296\r\n", {Picture("cover.jpg", kGreen)}, kWhite},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        COLORREF shown = ShownFor(Settings(c.settings), ArchiveTrack(L"zip-names", StoredZip(c.entries)));
        EXPECT_TRUE(NearColour(shown, c.shown)) << std::hex << shown;
        HostSetPlaylist({});
    }
}

// Inside the archive "Zebra Album.zip", playing its entry 01.mp3: front.jpg, the
// entry's own picture and the archive's come before the first *.jpg listed.
TEST_F(ZipArt, PicturesNamedAfterTheEntryOrTheArchiveWinOverTheFirstListed)
{
    const struct {
        const char *what;
        std::vector<Entry> entries;
        COLORREF shown;
    } cases[] = {
        {"front.jpg", {Picture("a.jpg", kBlue), Picture("front.jpg", kRed)}, kRed},
        {"the entry's before the archive's", {Picture("Zebra Album.jpg", kGreen), Picture("01.jpg", kRed)}, kRed},
        {"the archive's before the first *.jpg", {Picture("a.jpg", kBlue), Picture("zebra album.JPG", kGreen)}, kGreen},
        {"AlbumArt_*_Large before the first *.jpg",
         {Picture("AlbumArtSmall.jpg", kRed), Picture("AlbumArt_{1}_Large.jpg", kGreen)},
         kGreen},
        {"the archive's .png before the first *.png",
         {Picture("a.png", kCyan), Picture("Zebra Album.png", kMagenta)},
         kMagenta},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        COLORREF shown = ShownFor("", ArchiveTrack(L"zip-named", StoredZip(c.entries), {}, L"Zebra Album.zip"));
        EXPECT_TRUE(NearColour(shown, c.shown)) << std::hex << shown;
        HostSetPlaylist({});
    }
}

// The library reads the entry's name on the extraction's command line as a
// pattern, and one that begins with "-" as an option.
TEST_F(ZipArt, NamesTheLibraryReadsAsPatternsOrOptions)
{
    // Shift_JIS, with ー as 81 5B: [サークル] アルバム.jpg, and サ アルバム.jpg,
    // which the first, read as a pattern, matches.
    const char circleAlbum[] = "[\x83\x54\x81\x5B\x83\x4E\x83\x8B] \x83\x41\x83\x8B\x83\x6F\x83\x80.jpg";
    const char oneLetterAlbum[] = "\x83\x54 \x83\x41\x83\x8B\x83\x6F\x83\x80.jpg";
    const struct {
        const char *what;
        std::vector<Entry> entries;
    } cases[] = {
        {"-d.jpg is passed over", {Picture("-d.jpg", kRed), Picture("e.jpg", kGreen)}},
        {"a*.jpg is passed over", {Picture("a*.jpg", kRed), Picture("e.jpg", kGreen)}},
        {"b?.jpg is passed over", {Picture("b?.jpg", kRed), Picture("e.jpg", kGreen)}},
        {"[Disc 1].jpg is itself, not the set that D.jpg matches",
         {Picture("[Disc 1].jpg", kGreen), Picture("D.jpg", kRed)}},
        {"[サークル] アルバム.jpg is itself", {Picture(circleAlbum, kGreen), Picture(oneLetterAlbum, kRed)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        COLORREF shown =
            ShownFor(Settings("albumartarchiveflag=1\r\n"), ArchiveTrack(L"zip-patterns", StoredZip(c.entries)));
        EXPECT_TRUE(NearColour(shown, kGreen)) << std::hex << shown;
        HostSetPlaylist({});
    }
}

TEST_F(ZipArt, ArchiveYieldingNothingHandsOverToTheFolder)
{
    const struct {
        const char *what;
        const char *settings;
        std::string archive;
    } cases[] = {
        {"archive source off", "albumartarchive=0\r\n", StoredZip({Picture("cover.jpg", kGreen)})},
        {"empty folder.jpg ends the archive source", "",
         StoredZip({Entry{"folder.jpg", ""}, Picture("cover.jpg", kGreen)})},
        {"bad CRC ends the archive source", "",
         StoredZip({Entry{"cover.jpg", PictureBytes("cover.jpg", kGreen), true}, Picture("z.jpg", kBlue)})},
        {"no picture entry", "", StoredZip({Entry{"notes.txt", "liner notes"}})},
        {"a cover.jpg that is no picture ends the archive source", "",
         StoredZip({Entry{"cover.jpg", "liner notes"}, Picture("z.jpg", kBlue)})},
        {"not a zip archive", "", "not a zip archive"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring track = ArchiveTrack(L"zip-to-folder", c.archive, {{L"folder.jpg", kRed}});
        COLORREF shown = ShownFor(Settings(c.settings), track);
        EXPECT_TRUE(NearColour(shown, kRed)) << std::hex << shown;
        HostSetPlaylist({});
    }
}

TEST_F(ZipArt, ArchivePictureBeatsTheFolderAndIsLabelledZip)
{
    std::wstring track = ArchiveTrack(L"zip-label", StoredZip({Picture("cover.jpg", kBlue)}), {{L"folder.jpg", kRed}});
    EXPECT_TRUE(NearColour(ShownFor(Settings("debug=1\r\n"), track), kBlue));
    HWND view = ArtViewWindow();
    RepaintNow(view);
    // The label fills x and y from 0 to 9. The check after the loop reads row 10, just below it,
    // where the blue picture must show again.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(ScreenPixel(view, x, y), kLabelGreen) << x << ", " << y;
    EXPECT_TRUE(NearColour(ScreenPixel(view, 4, 10), kBlue)) << "the square is 10 by 10";
}

TEST_F(ZipArt, DeflatedArchiveWrittenByZip)
{
    ASSERT_TRUE(FixturesFound());
    const struct {
        const wchar_t *fixture;
        const char *why;
        COLORREF shown;
    } cases[] = {
        {L"zip\\pictures_deflated.zip", "its root cover.jpg, not art/folder.jpg", kBlue},
        {L"zip\\cover_jpeg_deflated.zip", "its cover.jpeg, not a.jpg listed first", kGreen},
    };
    for (const auto &c : cases) {
        std::string archive = FileBytes(FixturePath(c.fixture));
        ASSERT_FALSE(archive.empty());
        COLORREF shown = ShownFor("", ArchiveTrack(L"zip-deflated", archive, {{L"cover.jpg", kRed}}));
        EXPECT_TRUE(NearColour(shown, c.shown)) << c.why << "; " << std::hex << shown;
        HostSetPlaylist({});
    }
}

TEST_F(ZipArt, ArchiveTrackPlaysTheArchiveFile)
{
    typedef int(WINAPI * CallLogProc)(char *, int);
    auto callLog = reinterpret_cast<CallLogProc>(StandInEntry("StandIn_CallLog"));
    auto clearCallLog = reinterpret_cast<void(WINAPI *)()>(StandInEntry("StandIn_ClearCallLog"));
    ASSERT_TRUE(callLog && clearCallLog);
    std::wstring track = ArchiveTrack(L"zip-plays", StoredZip({Picture("cover.jpg", kGreen)}));
    // Cleared just before the track is played, so the log checked below covers this one start.
    clearCallLog();
    EXPECT_TRUE(NearColour(ShownFor("", track), kGreen));
    EXPECT_NE(HostChannel(), 0u);
    // Called without a buffer, the log answers its length; one more byte is reserved for the
    // terminator.
    std::string log(size_t(callLog(nullptr, 0)) + 1, '\0');
    callLog(&log[0], int(log.size()));
    // The closing quote right after album.zip shows that the path handed over ends at the archive,
    // without the name inside it.
    EXPECT_NE(log.find("zip-plays\\album.zip\""), std::string::npos) << log;
    EXPECT_EQ(log.find("01.mp3"), std::string::npos) << log;
}

// A path the ANSI code page cannot spell reaches the library by its short name,
// never as the look-alike "a.zip" beside it.
TEST_F(ZipArt, PathWithoutAnAnsiFormOpensByItsShortName)
{
    // Under UTF-8 the name would have an ANSI form, and the short name would not be put to use.
    if (GetACP() == CP_UTF8) GTEST_SKIP() << "a UTF-8 code page spells every path";
    std::wstring track =
        ArchiveTrack(L"zip-ansi", StoredZip({Picture("cover.jpg", kGreen)}), {{L"folder.jpg", kRed}}, L"\u0101.zip");
    std::wstring folder = track.substr(0, track.find_last_of(L'\\'));
    // Each outcome has its own colour: green for the right archive, blue for the look-alike, red
    // from the folder if the archive could not be opened.
    ASSERT_TRUE(WriteFileBytes(folder + L"\\a.zip", StoredZip({Picture("cover.jpg", kBlue)})));
    COLORREF shown = ShownFor("", track);
    EXPECT_TRUE(NearColour(shown, kGreen)) << std::hex << shown;
}

// Runs only where the loaded unzip32.dll is the copy without "UnZipExtractMem",
// placed in the host's Plugins\rux folder with none beside the program.
TEST_F(ZipArt, LibraryWithoutExtractionFindsEntriesAndHandsOverToTheFolder)
{
    // Without a buffer the call returns the size needed, terminator included, so a variable set to
    // an empty value still counts as set; 0 means it does not exist.
    if (!GetEnvironmentVariableW(kNoExtractVariable, nullptr, 0))
        GTEST_SKIP() << "runs where VARNU_UNZIP_WITHOUT_EXTRACT is set, beside the library without extraction";
    std::wstring track =
        ArchiveTrack(L"zip-no-extract", StoredZip({Picture("cover.jpg", kGreen)}), {{L"folder.jpg", kRed}});
    // Playing the track comes first, because the lookup below only finds a library that is already
    // loaded. The colour is judged at the end, once the library is known to be the intended copy.
    COLORREF shown = ShownFor("", track);

    HMODULE library = GetModuleHandleW(L"unzip32.dll");
    ASSERT_NE(library, nullptr);
    wchar_t loaded[MAX_PATH];
    GetModuleFileNameW(library, loaded, MAX_PATH);
    EXPECT_EQ(lstrcmpiW(loaded, (ExeFolder() + L"\\Plugins\\rux\\unzip32.dll").c_str()), 0)
        << "loaded from the host's Plugins\\rux folder";
    ASSERT_EQ(GetProcAddress(library, "UnZipExtractMem"), nullptr);

    typedef HANDLE(WINAPI * OpenProc)(HWND, const char *, DWORD);
    typedef int(WINAPI * FindFirstProc)(HANDLE, const char *, void *);
    typedef int(WINAPI * CloseProc)(HANDLE);
    auto open = reinterpret_cast<OpenProc>(GetProcAddress(library, "UnZipOpenArchive"));
    auto findFirst = reinterpret_cast<FindFirstProc>(GetProcAddress(library, "UnZipFindFirst"));
    auto close = reinterpret_cast<CloseProc>(GetProcAddress(library, "UnZipCloseArchive"));
    ASSERT_TRUE(open && findFirst && close);
    // The part before the slash is the archive itself, the only part the library can open.
    std::wstring archive = track.substr(0, track.find(L'/'));
    char ansi[MAX_PATH];
    WideCharToMultiByte(CP_ACP, 0, archive.c_str(), -1, ansi, MAX_PATH, nullptr, nullptr);
    HANDLE handle = open(nullptr, ansi, 0x200);
    ASSERT_NE(handle, nullptr);
    char info[600] = {};
    // The entry can be found, so the red picture expected below comes from the missing extraction
    // and not from a failed search.
    EXPECT_EQ(findFirst(handle, "cover.jpg", info), 0) << "the library finds the entry";
    close(handle);

    EXPECT_TRUE(NearColour(shown, kRed)) << "the extraction fails, the folder is searched; " << std::hex << shown;
}

}  // namespace
