// Pictures whose size comes from outside, at the picture cap and past it, as the
// view shows them: one past the cap is passed over and the next name or source
// is shown. The large files are sparse: a hole costs the disk nothing.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/picture_limit.h"
#include "tests/e2e/e2e_support.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
const uint64_t kOverCap = uint64_t(kMaxPictureBytes) + 1;
const uint64_t k4GiB = 1ull << 32;

// Bytes written at the piece's start; the rest of its length is left as a hole.
struct Piece {
    std::string bytes;
    uint64_t length;
};

Piece Whole(const std::string &bytes)
{
    return Piece{bytes, bytes.size()};
}

bool WriteSparseFile(const std::wstring &path, const std::vector<Piece> &pieces)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD unused = 0;
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &unused, nullptr);
    bool written = true;
    LARGE_INTEGER at = {};
    for (const Piece &piece : pieces) {
        DWORD count = 0;
        written = written && SetFilePointerEx(file, at, nullptr, FILE_BEGIN) &&
                  WriteFile(file, piece.bytes.data(), DWORD(piece.bytes.size()), &count, nullptr) &&
                  count == piece.bytes.size();
        at.QuadPart += piece.length;
    }
    written = written && SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    return written;
}

std::string SolidJpeg(COLORREF colour)
{
    std::wstring path = TempFolder(L"size-picture") + L"\\picture.jpg";
    EXPECT_TRUE(WriteSolidPicture(path, 40, 40, colour, L"image/jpeg"));
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void AppendLittleEndian(std::string *out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out->push_back(char(value >> (8 * i)));
}

void AppendBigEndian(std::string *out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out->push_back(char(value >> shift));
}

// The zip CRC of the piece's bytes followed by the zeros of its hole.
uint32_t PieceCrc(const Piece &piece)
{
    uint32_t table[256];
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    uint32_t crc = 0xFFFFFFFFu;
    for (uint64_t i = 0; i < piece.length; ++i) {
        uint8_t byte = i < piece.bytes.size() ? uint8_t(piece.bytes[size_t(i)]) : 0;
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

const char kEntryName[] = "cover.jpg";

// The fields a zip's local header and its central directory record share.
std::string EntryFields(uint32_t crc, uint32_t compressed, uint32_t declared)
{
    std::string fields;
    AppendLittleEndian(&fields, 20, 2);          // version needed
    AppendLittleEndian(&fields, 0, 2);           // flags
    AppendLittleEndian(&fields, 0, 2);           // stored
    AppendLittleEndian(&fields, 0x00210000, 4);  // 1980-01-01 00:00
    AppendLittleEndian(&fields, crc, 4);
    AppendLittleEndian(&fields, compressed, 4);
    AppendLittleEndian(&fields, declared, 4);
    AppendLittleEndian(&fields, sizeof kEntryName - 1, 2);
    AppendLittleEndian(&fields, 0, 2);  // extra field
    return fields;
}

// A zip archive with one stored entry cover.jpg holding picture padded with zeros
// to dataLength bytes, whose records declare the size declared.
std::vector<Piece> StoredEntryZip(const std::string &picture, uint64_t dataLength, uint32_t declared)
{
    Piece data{picture, dataLength};
    std::string fields = EntryFields(PieceCrc(data), uint32_t(dataLength), declared);
    Piece local = {"PK\3\4" + fields + kEntryName + picture, 0};
    local.length = local.bytes.size() - picture.size() + dataLength;
    std::string directory = "PK\1\2";
    AppendLittleEndian(&directory, 20, 2);  // made by MS-DOS
    directory += fields;
    AppendLittleEndian(&directory, 0, 4);  // comment length, disk
    AppendLittleEndian(&directory, 0, 2);  // internal attributes
    AppendLittleEndian(&directory, 0, 4);  // external attributes
    AppendLittleEndian(&directory, 0, 4);  // the local header's offset
    directory += kEntryName;
    std::string end = directory + "PK\5\6";
    AppendLittleEndian(&end, 0, 4);  // disks
    AppendLittleEndian(&end, 1, 2);
    AppendLittleEndian(&end, 1, 2);
    AppendLittleEndian(&end, uint32_t(directory.size()), 4);
    AppendLittleEndian(&end, uint32_t(local.length), 4);
    AppendLittleEndian(&end, 0, 2);  // comment
    return {local, Whole(end)};
}

std::string Syncsafe(uint32_t value)
{
    std::string bytes;
    for (int shift = 21; shift >= 0; shift -= 7) bytes.push_back(char((value >> shift) & 0x7F));
    return bytes;
}

// An ID3v2.3 tag of one APIC frame whose picture is padded to pictureLength.
Piece Id3v2Tag(const std::string &picture, uint64_t pictureLength)
{
    const std::string fields("\0image/jpeg\0\3\0", 14);  // encoding, MIME type, picture type, description
    uint32_t content = uint32_t(fields.size() + pictureLength);
    std::string frame = "APIC";
    AppendBigEndian(&frame, content);
    frame += std::string(2, '\0');  // frame flags
    std::string header = std::string("ID3\3\0\0", 6) + Syncsafe(uint32_t(frame.size()) + content);
    return Piece{header + frame + fields + picture, header.size() + frame.size() + content};
}

// An APEv2 tag of one cover item whose picture is padded to pictureLength: the
// item, then the footer.
std::vector<Piece> ApeTag(const std::string &picture, uint64_t pictureLength)
{
    const std::string key("Cover Art (front)\0", 18), name("c.jpg\0", 6);
    std::string item;
    AppendLittleEndian(&item, uint32_t(name.size() + pictureLength), 4);
    AppendLittleEndian(&item, 2, 4);  // binary
    Piece items{item + key + name + picture, item.size() + key.size() + name.size() + pictureLength};
    std::string footer = "APETAGEX";
    AppendLittleEndian(&footer, 2000, 4);
    AppendLittleEndian(&footer, uint32_t(items.length + 32), 4);
    AppendLittleEndian(&footer, 1, 4);  // items
    AppendLittleEndian(&footer, 0, 4);  // flags
    footer += std::string(8, '\0');
    return {items, Whole(footer)};
}

// An MP4 file: "ftyp", then moov/udta/meta/ilst/covr/data around the padded picture.
Piece Mp4File(const std::string &picture, uint64_t pictureLength)
{
    const struct {
        const char *type;
        uint32_t header;  // bytes before the children
    } boxes[] = {{"moov", 8}, {"udta", 8}, {"meta", 12}, {"ilst", 8}, {"covr", 8}, {"data", 16}};
    uint32_t headers = 0;
    for (const auto &box : boxes) headers += box.header;
    std::string file;
    AppendBigEndian(&file, 20);
    file += std::string("ftypM4A ") + std::string(4, '\0') + "M4A ";
    uint32_t size = uint32_t(headers + pictureLength);
    for (const auto &box : boxes) {
        AppendBigEndian(&file, size);
        file += box.type;
        file += std::string(box.header - 8, '\0');
        size -= box.header;
    }
    return Piece{file + picture, file.size() + pictureLength};
}

class PictureSize : public PluginCase {
protected:
    void SetUp() override
    {
        RemoveSettings();
        ASSERT_TRUE(LoadPlugin());
    }
    // The host keeps a track's files mapped while it is in the playlist, so the
    // playlist is emptied before the next case rewrites them.
    COLORREF ShownFor(const std::wstring &track)
    {
        PlayTracks({TrackAt(track)});
        COLORREF shown = ArtCentre();
        HostSetPlaylist({});
        return shown;
    }
};

TEST_F(PictureSize, FolderPictureOverTheCapGivesTheNextName)
{
    const struct {
        const char *what;
        uint64_t size;
        COLORREF shown;
    } cases[] = {
        {"folder.jpg at the cap", kMaxPictureBytes, kBlue},
        {"folder.jpg one byte over the cap", kOverCap, kGreen},
        {"folder.jpg of 4 GiB and a picture's length", 0, kGreen},
    };
    std::string blue = SolidJpeg(kBlue);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring folder = TempFolder(L"size-folder");
        // Past 4 GiB the low 32 bits of the size are those of the picture alone.
        uint64_t size = c.size ? c.size : k4GiB + blue.size();
        ASSERT_TRUE(WriteSparseFile(folder + L"\\folder.jpg", {Piece{blue, size}}));
        ASSERT_TRUE(WriteSolidPicture(folder + L"\\cover.jpg", 40, 40, kGreen, L"image/jpeg"));
        COLORREF shown = ShownFor(WriteTrackFile(folder + L"\\01 track.mp3"));
        EXPECT_TRUE(NearColour(shown, c.shown)) << std::hex << shown;
    }
}

TEST_F(PictureSize, ZipEntryOverTheCapOrItsBytesGivesTheFolderPicture)
{
    std::string blue = SolidJpeg(kBlue);
    const struct {
        const char *what;
        uint64_t dataLength;
        uint32_t declared;
        COLORREF shown;
    } cases[] = {
        {"stored entry at the cap", kMaxPictureBytes, kMaxPictureBytes, kBlue},
        {"stored entry one byte over the cap", kOverCap, uint32_t(kOverCap), kRed},
        {"a picture's bytes declaring 16 MiB", blue.size(), 16u << 20, kRed},
        {"a picture's bytes declaring nearly 4 GiB", blue.size(), 0xFFFFFFF0u, kRed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring folder = TempFolder(L"size-zip");
        ASSERT_TRUE(WriteSparseFile(folder + L"\\album.zip", StoredEntryZip(blue, c.dataLength, c.declared)));
        ASSERT_TRUE(WriteSolidPicture(folder + L"\\folder.jpg", 40, 40, kRed, L"image/jpeg"));
        COLORREF shown = ShownFor(folder + L"\\album.zip/01.mp3");
        EXPECT_TRUE(NearColour(shown, c.shown)) << std::hex << shown;
    }
}

TEST_F(PictureSize, EmbeddedPictureOverTheCapGivesTheNextSource)
{
    std::string blue = SolidJpeg(kBlue), green = SolidJpeg(kGreen);
    std::vector<Piece> smallApe = ApeTag(green, green.size());
    const struct {
        const char *what;
        const wchar_t *track;
        std::vector<Piece> pieces;
        COLORREF shown;
    } cases[] = {
        {"ID3v2 picture", L"a.mp3", {Id3v2Tag(blue, blue.size())}, kBlue},
        {"ID3v2 picture over the cap", L"a.mp3", {Id3v2Tag(blue, kOverCap)}, kRed},
        {"ID3v2 picture over the cap, then an APE cover",
         L"a.mp3",
         {Id3v2Tag(blue, kOverCap), smallApe[0], smallApe[1]},
         kGreen},
        {"APE cover over the cap", L"a.mp3", ApeTag(blue, kOverCap), kRed},
        {"MP4 cover at the cap", L"a.m4a", {Mp4File(blue, kMaxPictureBytes)}, kBlue},
        {"MP4 cover over the cap", L"a.m4a", {Mp4File(blue, kOverCap)}, kRed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring folder = TempFolder(L"size-embedded");
        ASSERT_TRUE(WriteSparseFile(folder + L"\\" + c.track, c.pieces));
        ASSERT_TRUE(WriteSolidPicture(folder + L"\\folder.jpg", 40, 40, kRed, L"image/jpeg"));
        COLORREF shown = ShownFor(folder + L"\\" + c.track);
        EXPECT_TRUE(NearColour(shown, c.shown)) << std::hex << shown;
    }
}

}  // namespace
