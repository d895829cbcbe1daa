// The band paints from what it keeps between paints: the rebar's background
// under the bar and the album art's rendering. Each case brings the band into a
// state and compares, pixel for pixel, the band as the DLL then paints it on
// screen with the band painted afresh by the reference paint routines.
#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/mouse_input.h"
#include "tests/e2e/reference_paint.h"

namespace {

const int kCheckerSide = 8;
const int kOtherBandHeight = 30;

// The handles fill ReferenceWindows by position, so their order must stay that of its fields; note
// that trackbar 1 stands before trackbar 0.
ReferenceWindows BandWindows()
{
    return {HostMainWindow(), BarWindowOfBand(), ArtViewWindow(), BarTrackbar(1),  BarTrackbar(0),
            HostVolumeBar(),  HostSeekBar(),     HostRebar(),     HostFontWindow()};
}

testing::AssertionResult SameImages(const ScreenImage &shown, const ScreenImage &reference)
{
    if (shown.width != reference.width || shown.height != reference.height)
        return testing::AssertionFailure() << "shown " << shown.width << "x" << shown.height << ", reference "
                                           << reference.width << "x" << reference.height;
    if (shown.width == 0 || shown.height == 0) return testing::AssertionFailure() << "nothing on screen";
    int differing = 0, firstX = 0, firstY = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown.At(x, y) != reference.At(x, y) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (differing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ, the first at (" << firstX << ", " << firstY
                                       << "): " << std::hex << shown.At(firstX, firstY) << " shown, "
                                       << reference.At(firstX, firstY) << " reference";
}

// The same questions to the host, as many times each.
bool SameQuestions(const HostLog &a, const HostLog &b)
{
    // This form of std::equal takes its length from the first range alone; it relies on both logs
    // holding equally many counters.
    return std::equal(std::begin(a.userQueries), std::end(a.userQueries), std::begin(b.userQueries)) &&
           std::equal(std::begin(a.textQueries), std::end(a.textQueries), std::begin(b.textQueries));
}

// Both sides of a mismatch as PNG files beside the test output, for a person to look at.
void SaveMismatch(const ScreenImage &shown, const ScreenImage &reference)
{
    static int count;
    static std::wstring folder = TempFolder(L"kept-paint-mismatches");
    CLSID png;
    if (!FindEncoder(L"image/png", &png)) return;
    ++count;
    const ScreenImage *images[] = {&shown, &reference};
    const wchar_t *names[] = {L"shown", L"reference"};
    for (int i = 0; i < 2; ++i) {
        const ScreenImage &image = *images[i];
        std::vector<DWORD> pixels(image.pixels.size());
        for (size_t p = 0; p < pixels.size(); ++p)
            pixels[p] = GetRValue(image.pixels[p]) << 16 | GetGValue(image.pixels[p]) << 8 | GetBValue(image.pixels[p]);
        Gdiplus::GpBitmap *bitmap = nullptr;
        using namespace Gdiplus::DllExports;
        if (GdipCreateBitmapFromScan0(image.width, image.height, image.width * 4, PixelFormat32bppRGB,
                                      reinterpret_cast<BYTE *>(pixels.data()), &bitmap) != Gdiplus::Ok)
            continue;
        std::wstring path = folder + L"\\" + std::to_wstring(count) + L"-" + names[i] + L".png";
        GdipSaveImageToFile(bitmap, path.c_str(), &png, nullptr);
        GdipDisposeImage(bitmap);
    }
}

// A picture whose every pixel tells where it lies: red across, green down, and
// a checkerboard in blue, so that a shift or a different scale shows.
bool WritePatternPicture(const std::wstring &path, int width, int height)
{
    CLSID png;
    if (!FindEncoder(L"image/png", &png)) return false;
    // GDI+ wants each row to take a multiple of four bytes: a width of 50 needs 150 bytes and gets
    // 152, a width of 60 needs 180 and keeps them.
    int stride = (width * 3 + 3) & ~3;
    std::vector<BYTE> pixels(size_t(stride) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE *pixel = &pixels[size_t(y) * stride + x * 3];
            // A 24-bit pixel lies in memory as blue, green, red. At (8, 0) the square numbers add
            // up to 1 and blue is 255; at (8, 8) they add up to 2 and blue is 0.
            pixel[0] = ((x / kCheckerSide + y / kCheckerSide) & 1) ? 255 : 0;
            // The ramp stops short of 255: with a height of 40 the last row gets 39 * 255 / 40 =
            // 248.
            pixel[1] = BYTE(y * 255 / height);
            pixel[2] = BYTE(x * 255 / width);
        }
    Gdiplus::GpBitmap *bitmap = nullptr;
    using namespace Gdiplus::DllExports;
    if (GdipCreateBitmapFromScan0(width, height, stride, PixelFormat24bppRGB, pixels.data(), &bitmap) != Gdiplus::Ok)
        return false;
    bool saved = GdipSaveImageToFile(bitmap, path.c_str(), &png, nullptr) == Gdiplus::Ok;
    GdipDisposeImage(bitmap);
    return saved;
}

// A folder of its own holding the fixture; answers the copy's path.
std::wstring FixtureCopy(const wchar_t *fixture, const wchar_t *folderName, const wchar_t *copyName)
{
    std::wstring copy = TempFolder(folderName) + L"\\" + copyName;
    // FALSE lets the copy replace one left by an earlier use of the folder. The check is an EXPECT
    // because gtest's ASSERT macros return without a value, which a function answering a string
    // cannot do.
    EXPECT_TRUE(CopyFileW(FixturePath(fixture).c_str(), copy.c_str(), FALSE)) << "fixture missing";
    return copy;
}

// A track whose folder holds a pattern picture of width x height.
std::wstring TrackWithPattern(const wchar_t *folderName, int width, int height)
{
    std::wstring folder = TempFolder(folderName);
    EXPECT_TRUE(WritePatternPicture(folder + L"\\folder.png", width, height));
    return WriteTrackFile(folder + L"\\01 track.mp3");
}

// A track whose folder holds a copy of a picture fixture under pictureName.
std::wstring TrackBesideFixture(const wchar_t *fixture, const wchar_t *folderName, const wchar_t *pictureName)
{
    std::wstring picture = FixtureCopy(fixture, folderName, pictureName);
    return WriteTrackFile(picture.substr(0, picture.find_last_of(L'\\')) + L"\\01 track.mp3");
}

// A track whose folder holds a folder.jpg of the given bytes.
std::wstring TrackWithPictureBytes(const wchar_t *folderName, const std::string &bytes)
{
    std::wstring folder = TempFolder(folderName);
    EXPECT_TRUE(WriteFileBytes(folder + L"\\folder.jpg", bytes));
    return WriteTrackFile(folder + L"\\01 track.mp3");
}

// A PNG of 20000 x 20000 black pixels at one bit each, 50 KB: GDI+ makes a
// bitmap of it, but drawing it asks for more memory than a 32-bit process has.
std::wstring TrackWithUndrawablePicture(const wchar_t *folderName)
{
    // One bit a pixel makes a row 20000 / 8 = 2500 bytes, already a multiple of four, so the
    // stride needs no padding.
    const int kSide = 20000, kStride = kSide / 8;
    std::wstring folder = TempFolder(folderName);
    CLSID png;
    EXPECT_TRUE(FindEncoder(L"image/png", &png));
    // The vector starts out as zeros, so every pixel has palette index 0. It takes 50,000,000
    // bytes while the file is written.
    std::vector<BYTE> pixels(size_t(kStride) * kSide);
    Gdiplus::GpBitmap *bitmap = nullptr;
    using namespace Gdiplus::DllExports;
    EXPECT_EQ(GdipCreateBitmapFromScan0(kSide, kSide, kStride, PixelFormat1bppIndexed, pixels.data(), &bitmap),
              Gdiplus::Ok);
    EXPECT_EQ(GdipSaveImageToFile(bitmap, (folder + L"\\folder.png").c_str(), &png, nullptr), Gdiplus::Ok);
    GdipDisposeImage(bitmap);
    return WriteTrackFile(folder + L"\\01 track.mp3");
}

// A rebar that paints a gradient over its whole client area, with the system's
// button face in one corner: what lies under the bar then differs with the bar's
// place, the rebar's size, the system's colours and the pattern's own palette.
WNDPROC PrevRebarProc;
// Top left, top right and bottom right; the bottom left corner takes the system's button face.
// ShiftPalette changes these in place and nothing sets them back, so a later case may start from
// other colours.
COLORREF PatternCorners[3] = {RGB(200, 30, 30), RGB(30, 200, 30), RGB(30, 30, 200)};

// A TRIVERTEX holds 16 bits a channel, so each 8-bit value moves to the high byte: 200 becomes
// 51200.
TRIVERTEX Corner(LONG x, LONG y, COLORREF colour)
{
    return {x, y, COLOR16(GetRValue(colour) << 8), COLOR16(GetGValue(colour) << 8), COLOR16(GetBValue(colour) << 8), 0};
}

LRESULT CALLBACK PatternedRebarProc(HWND rebar, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the background is replaced; layout, band messages and the rest stay with the rebar's
    // own procedure.
    if (message != WM_ERASEBKGND) return CallWindowProcW(PrevRebarProc, rebar, message, wParam, lParam);
    RECT client;
    GetClientRect(rebar, &client);
    TRIVERTEX corners[] = {Corner(0, 0, PatternCorners[0]), Corner(client.right, 0, PatternCorners[1]),
                           Corner(0, client.bottom, GetSysColor(COLOR_BTNFACE)),
                           Corner(client.right, client.bottom, PatternCorners[2])};
    // Indices into corners: both triangles share the edge from top right (1) to bottom left (2),
    // and so cover the client area together without a gap.
    GRADIENT_TRIANGLE halves[] = {{0, 1, 2}, {1, 3, 2}};
    GdiGradientFill(reinterpret_cast<HDC>(wParam), corners, 4, halves, 2, GRADIENT_FILL_TRIANGLE);
    // A nonzero answer tells Windows that the background is done, so that it is not erased again.
    return 1;
}

// Each corner takes the colour of the next: RGB(200, 30, 30) becomes RGB(30, 200, 30), and three
// shifts come back to the start. Nothing is invalidated here; the caller sends the message that
// announces the change.
void ShiftPalette()
{
    for (COLORREF &c : PatternCorners) c = RGB(GetBValue(c), GetRValue(c), GetGValue(c));
}

// Wine's rebar lays the bands out again only when it is sized, as the host sizes it.
void MoveOwnBand(int index)
{
    // The index is looked up anew each time, since bands inserted, removed or moved shift it while
    // the id stays the same.
    LRESULT from = SendMessageW(HostRebar(), RB_IDTOINDEX, HostBandId(), 0);
    SendMessageW(HostRebar(), RB_MOVEBAND, WPARAM(from), LPARAM(index));
    SendMessageW(HostRebar(), WM_SIZE, 0, 0);
}

// Where the bar lies in the rebar, and the sizes of both.
struct BarPlace {
    SIZE bar, rebar;
    POINT inRebar;
};

BarPlace PlaceOfBar()
{
    // A client rectangle starts at (0, 0), so its right and bottom are the width and height. The
    // place comes from mapping the bar's own origin into the rebar's client area.
    RECT bar, rebar;
    GetClientRect(BarWindowOfBand(), &bar);
    GetClientRect(HostRebar(), &rebar);
    POINT origin = {0, 0};
    MapWindowPoints(BarWindowOfBand(), HostRebar(), &origin, 1);
    return {{bar.right, bar.bottom}, {rebar.right, rebar.bottom}, origin};
}

// Only the bar's place changes: neither its size nor the rebar's.
testing::AssertionResult MovedAsItIs(const BarPlace &before, const BarPlace &after)
{
    if (before.bar.cx != after.bar.cx || before.bar.cy != after.bar.cy || before.rebar.cx != after.rebar.cx ||
        before.rebar.cy != after.rebar.cy)
        return testing::AssertionFailure() << "a size changed";
    // Without this check a move that had no effect would let the step pass without having tested
    // anything.
    if (before.inRebar.x == after.inRebar.x && before.inRebar.y == after.inRebar.y)
        return testing::AssertionFailure() << "the bar stayed where it was";
    return testing::AssertionSuccess();
}

// Replaces the band's whole style, so a caller has to pass every flag that is to stay, not just
// the one it changes.
void SetBandStyle(UINT style)
{
    LRESULT index = SendMessageW(HostRebar(), RB_IDTOINDEX, HostBandId(), 0);
    REBARBANDINFOW band = {};
    // The size of the shorter structure, which common controls older than those of Vista accept
    // too; the fields used here all lie within it.
    band.cbSize = REBARBANDINFOW_V6_SIZE;
    band.fMask = RBBIM_STYLE;
    band.fStyle = style;
    SendMessageW(HostRebar(), RB_SETBANDINFOW, WPARAM(index), reinterpret_cast<LPARAM>(&band));
}

// Sent as uxtheme sends it: to every window of the host, children included.
BOOL CALLBACK SendThemeChanged(HWND window, LPARAM)
{
    SendMessageW(window, WM_THEMECHANGED, 0, 0);
    // TRUE keeps EnumChildWindows going to the next window.
    return TRUE;
}

// The colours the bar and the rebar's pattern paint with, put back however the case ends.
class SystemColours {
public:
    SystemColours()
    {
        // Read before any case changes a colour. System colours belong to the whole desktop, not
        // to this process, which is why the destructor restores them even when a case ends early.
        for (int i = 0; i < kCount; ++i) saved_[i] = GetSysColor(kIds[i]);
    }
    ~SystemColours() { Restore(); }
    // The parameter is a reference to an array of exactly three, so a list shorter than kIds does
    // not compile. The colours stand in the order of kIds.
    void Set(const COLORREF (&colours)[3]) { SetSysColors(kCount, kIds, colours); }
    void Restore() { SetSysColors(kCount, kIds, saved_); }

private:
    static const int kCount = 3;
    const int kIds[kCount] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_HIGHLIGHT};
    COLORREF saved_[kCount];
};

// The host's font window takes a large italic font, and its own font again however the case ends.
class HostFontChange {
public:
    HostFontChange()
        : original_(reinterpret_cast<HFONT>(SendMessageW(HostFontWindow(), WM_GETFONT, 0, 0))),
          italic_(CreateFontW(-20, 0, 0, 0, FW_NORMAL, TRUE, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"))
    {
    }
    ~HostFontChange()
    {
        // The window must let go of the italic font before it is deleted. The original font
        // belongs to the host and is not deleted here.
        SendMessageW(HostFontWindow(), WM_SETFONT, WPARAM(original_), TRUE);
        DeleteObject(italic_);
    }
    void Apply()
    {
        SendMessageW(HostFontWindow(), WM_SETFONT, WPARAM(italic_), TRUE);
        // The reference is handed the font directly, as it has to measure and draw with the same
        // one as the band.
        ReferenceFollowFont(italic_);
    }

private:
    HFONT original_, italic_;
};

// The system tells window when the pointer leaves it, as comctl32 asks while a thumb is hot.
bool TracksLeaving(HWND window)
{
    TRACKMOUSEEVENT query = {sizeof query, TME_QUERY, nullptr, 0};
    return TrackMouseEvent(&query) && (query.dwFlags & TME_LEAVE) && query.hwndTrack == window;
}

typedef HRESULT(WINAPI *SetWindowThemeProc)(HWND, LPCWSTR, LPCWSTR);

// comctl32 draws the trackbar as without a visual style from then on, as the classic theme draws it.
void TakeThemeFrom(HWND trackbar)
{
    auto setWindowTheme =
        reinterpret_cast<SetWindowThemeProc>(GetProcAddress(GetModuleHandleW(L"uxtheme.dll"), "SetWindowTheme"));
    ASSERT_TRUE(setWindowTheme);
    setWindowTheme(trackbar, L"", L"");
}

class KeptPaint : public PluginCase {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FixturesFound());
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&gdiplus_, &input, nullptr);
        ParkCursorAwayFromHost();
    }
    void TearDown() override
    {
        LetGoOfTheMouse();
        Unload();
        PluginCase::TearDown();
        UnpatternTheRebar();
        if (gdiplus_) Gdiplus::GdiplusShutdown(gdiplus_);
    }

    void Load(const std::string &settings)
    {
        WriteSettings(settings);
        loaded_ = LoadPlugin();
        ASSERT_TRUE(loaded_);
        StartReference(BandWindows());
    }
    void Unload()
    {
        if (!loaded_) return;
        EndReference();
        HostSetPlaylist({});
        UnloadPlugin();
        RemoveSettings();
        loaded_ = false;
    }
    // The rebar paints its pattern from before the band comes, so that what the bar keeps starts with it.
    void PatternTheRebar()
    {
        PrevRebarProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(HostRebar(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PatternedRebarProc)));
        RepaintNow(HostRebar());
    }
    void UnpatternTheRebar()
    {
        if (!PrevRebarProc) return;
        SetWindowLongPtrW(HostRebar(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PrevRebarProc));
        PrevRebarProc = nullptr;
        RepaintNow(HostRebar());
    }

    // Plays the tracks from index and pauses, so that the time text holds still.
    void Play(const std::vector<HostTrack> &tracks, int index = 0)
    {
        PlayTracks(tracks, index);
        HostPause();
        PumpUntilIdle();
        // Told only after the host has paused and the messages have run, so the reference takes
        // over the channel in the state the band shows.
        ReferenceNewTrack(HostChannel());
    }
    void Command(UINT command)
    {
        SendMessageW(BarWindowOfBand(), WM_COMMAND, command, 0);
        // The same command goes to the reference. If it were left out, the layout check in
        // ScreenShowsSpecifiedPaint would fail at the next comparison.
        ReferenceToggle(command);
        PumpUntilIdle();
    }

    // The whole band repainted by the DLL, against the band painted by the reference:
    // the same pixels, and the same questions to the host on the way.
    testing::AssertionResult ShowsReferencePaint()
    {
        HostClearLog();
        RepaintNow(BarWindowOfBand());
        HostLog keptAsked = HostGetLog();
        HostLog referenceAsked;
        testing::AssertionResult same = ScreenShowsReferencePaint(&referenceAsked);
        if (same && !SameQuestions(keptAsked, referenceAsked))
            return testing::AssertionFailure() << "the paint asks the host other questions";
        return same;
    }
    // The band as it stands on screen, without a repaint, against the band
    // painted by the reference; *referenceAsked is what that paint asked the host.
    testing::AssertionResult ScreenShowsReferencePaint(HostLog *referenceAsked)
    {
        if (!ReferenceLayoutMatchesBand())
            return testing::AssertionFailure() << "the reference's layout is not the band's";
        HWND bar = BarWindowOfBand();
        ScreenImage shown = CaptureClient(bar);
        InstallReferencePaint();
        HostClearLog();
        RepaintNow(bar);
        *referenceAsked = HostGetLog();
        ScreenImage reference = CaptureClient(bar);
        referenceView_ = CaptureClient(ArtViewWindow());
        RemoveReferencePaint();
        RepaintNow(bar);
        testing::AssertionResult same = SameImages(shown, reference);
        if (!same) SaveMismatch(shown, reference);
        return same;
    }
    // The view as its own paints left it, against the view painted by the reference.
    testing::AssertionResult ViewAsPaintedShowsReferencePaint()
    {
        ScreenImage painted = CaptureClient(ArtViewWindow());
        testing::AssertionResult whole = ShowsReferencePaint();
        if (!whole) return whole;
        return SameImages(painted, referenceView_);
    }

    ULONG_PTR gdiplus_ = 0;
    bool loaded_ = false;
    ScreenImage referenceView_;
};

struct PictureSource {
    const char *what;
    // A function and not a path, so that building the list writes nothing and each source's files
    // are made just before they are played.
    std::function<std::wstring()> track;
};

std::vector<PictureSource> EverySource()
{
    return {
        {"no picture", [] { return WriteTrackFile(TempFolder(L"kept-none") + L"\\01 track.mp3"); }},
        {"folder file", [] { return TrackWithPattern(L"kept-folder", 60, 40); }},
        {"a folder file past the head the player's thread reads, read by the worker",
         [] {
             std::wstring track = TrackWithPattern(L"kept-folder-large", 60, 40);
             EXPECT_TRUE(
                 PadFileTo(track.substr(0, track.find_last_of(L'\\')) + L"\\folder.png", kLargePictureFileBytes));
             return track;
         }},
        {"zip", [] { return FixtureCopy(L"zip\\pictures_deflated.zip", L"kept-zip", L"album.zip") + L"/01.mp3"; }},
        {"ID3v2", [] { return FixtureCopy(L"ffmpeg_id3v23_apic.mp3", L"kept-id3v2", L"01.mp3"); }},
        {"FLAC", [] { return FixtureCopy(L"metaflac_one_picture.flac", L"kept-flac", L"01.flac"); }},
        {"MP4", [] { return FixtureCopy(L"ffmpeg_covr.m4a", L"kept-mp4", L"01.m4a"); }},
        {"APE", [] { return FixtureCopy(L"mutagen_ape_cover.mp3", L"kept-ape", L"01.mp3"); }},
        {"a turned phone photo",
         [] { return TrackBesideFixture(L"exiftool_orientation_6.jpg", L"kept-turned", L"folder.jpg"); }},
        {"a picture averaged down",
         [] { return TrackBesideFixture(L"pictures\\checkerboard_3000.png", L"kept-averaged", L"folder.png"); }},
        {"bytes GDI+ cannot decode",
         [] { return TrackWithPictureBytes(L"kept-undecodable", std::string("\xFF\xD8\xFF\xE0 cut short", 14)); }},
        {"a picture GDI+ cannot draw", [] { return TrackWithUndrawablePicture(L"kept-undrawable"); }},
    };
}

TEST_F(KeptPaint, EveryPictureSourceWithAndWithoutTheDebugLabel)
{
    for (int debug = 0; debug <= 1; ++debug) {
        Load(debug ? "[setting]\r\ndebug=1\r\n" : "");
        for (const PictureSource &source : EverySource()) {
            SCOPED_TRACE(testing::Message() << source.what << (debug ? ", debug on" : ", debug off"));
            Play({TrackAt(source.track())});
            EXPECT_TRUE(ViewAsPaintedShowsReferencePaint());
            // A new size paints the same picture again, from the stream's bytes.
            Command(kCommandGrow);
            EXPECT_TRUE(ShowsReferencePaint());
            Command(kCommandNormal);
            HostSetPlaylist({});
        }
        Unload();
    }
}

TEST_F(KeptPaint, LayoutsBandHeightsAndPictureShapes)
{
    Load("");
    HostFontChange font;
    struct Step {
        const char *what;
        std::function<void()> act;
    } steps[] = {
        {"a 2:1 picture", [&] { Play({TrackAt(TrackWithPattern(L"kept-wide", 200, 100))}); }},
        {"small", [&] { Command(kCommandSmall); }},
        {"large", [&] { Command(kCommandLarge); }},
        {"larger", [&] { Command(kCommandGrow); }},
        {"smaller", [&] { Command(kCommandShrink); }},
        {"normal", [&] { Command(kCommandNormal); }},
        {"small layout", [&] { Command(kCommandMiniBar); }},
        {"a 1:2 picture", [&] { Play({TrackAt(TrackWithPattern(L"kept-tall", 100, 200))}); }},
        {"small layout, small", [&] { Command(kCommandSmall); }},
        {"small layout, a tick after a seek",
         [&] {
             HostSeekSeconds(120);
             HostTimerTick();
             PumpUntilIdle();
         }},
        {"small layout, the volume",
         [&] {
             HostSetVolume(350);
             PumpUntilIdle();
         }},
        {"small layout off", [&] { Command(kCommandMiniBar); }},
        {"album art off", [&] { Command(kCommandAlbumArt); }},
        {"album art on", [&] { Command(kCommandAlbumArt); }},
        {"volume bar off", [&] { Command(kCommandVolume); }},
        {"seek bar off", [&] { Command(kCommandSeek); }},
        {"both bars on",
         [&] {
             Command(kCommandVolume);
             Command(kCommandSeek);
         }},
        {"a tick after a seek",
         [&] {
             HostSeekSeconds(30);
             HostTimerTick();
             PumpUntilIdle();
         }},
        {"the host's font", [&] { font.Apply(); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_TRUE(ShowsReferencePaint());
    }
}

TEST_F(KeptPaint, BandMovesAndRebarResizes)
{
    PatternTheRebar();
    Load("");
    Play({TrackAt(TrackWithPattern(L"kept-moves", 80, 80))});
    const UINT kBreak = RBBS_BREAK | RBBS_CHILDEDGE | RBBS_GRIPPERALWAYS;
    const UINT kNoBreak = RBBS_CHILDEDGE | RBBS_GRIPPERALWAYS;
    RECT host;
    GetWindowRect(HostMainWindow(), &host);
    UINT above = 0, below = 0;
    struct Step {
        const char *what;
        std::function<void()> act;
    } steps[] = {
        {"as loaded", [] {}},
        {"a row above: the bar moves down", [&] { above = InsertHostBand(0, kBreak, 200, kOtherBandHeight); }},
        {"the rows swapped: the bar moves up, as it is",
         [&] {
             BarPlace before = PlaceOfBar();
             MoveOwnBand(0);
             PumpUntilIdle();
             EXPECT_TRUE(MovedAsItIs(before, PlaceOfBar()));
         }},
        {"swapped back: the bar moves down, as it is",
         [&] {
             BarPlace before = PlaceOfBar();
             MoveOwnBand(1);
             PumpUntilIdle();
             EXPECT_TRUE(MovedAsItIs(before, PlaceOfBar()));
         }},
        {"on the row of that band: the bar moves right", [&] { SetBandStyle(kNoBreak); }},
        {"a band below: only the rebar grows",
         [&] {
             BarPlace before = PlaceOfBar();
             below = InsertHostBand(-1, kBreak, 200, kOtherBandHeight);
             PumpUntilIdle();
             BarPlace after = PlaceOfBar();
             EXPECT_TRUE(before.bar.cx == after.bar.cx && before.bar.cy == after.bar.cy &&
                         before.inRebar.x == after.inRebar.x && before.inRebar.y == after.inRebar.y &&
                         before.rebar.cy < after.rebar.cy);
         }},
        {"the player narrower",
         [&] {
             SetWindowPos(HostMainWindow(), nullptr, 0, 0, host.right - host.left - 90, host.bottom - host.top,
                          SWP_NOMOVE | SWP_NOZORDER);
         }},
        {"the band below gone", [&] { RemoveHostBand(below); }},
        {"a row of its own again", [&] { SetBandStyle(kBreak); }},
        {"the band above gone", [&] { RemoveHostBand(above); }},
        {"the player as wide as before",
         [&] {
             SetWindowPos(HostMainWindow(), nullptr, 0, 0, host.right - host.left, host.bottom - host.top,
                          SWP_NOMOVE | SWP_NOZORDER);
         }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        PumpUntilIdle();
        EXPECT_TRUE(ShowsReferencePaint());
    }
}

// The player's window wider by pixels (narrower when negative), painted through as a drag paints each step.
void ResizePlayerSideways(int pixels)
{
    RECT host;
    GetWindowRect(HostMainWindow(), &host);
    SetWindowPos(HostMainWindow(), nullptr, 0, 0, host.right - host.left + pixels, host.bottom - host.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    RedrawWindow(HostMainWindow(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpUntilIdle();
}

// The rebar drawn with the visual style named (L"": none, as the classic theme draws it; null: its own).
void SetRebarTheme(const wchar_t *theme)
{
    typedef HRESULT(WINAPI * SetWindowThemeProc)(HWND, LPCWSTR, LPCWSTR);
    auto setWindowTheme =
        reinterpret_cast<SetWindowThemeProc>(GetProcAddress(GetModuleHandleW(L"uxtheme.dll"), "SetWindowTheme"));
    ASSERT_TRUE(setWindowTheme);
    setWindowTheme(HostRebar(), theme, theme);
    SendMessageW(HostRebar(), WM_THEMECHANGED, 0, 0);
    RepaintNow(HostRebar());
}

// A step sideways as the DLL's paints leave the bar on screen, against the same step painted through
// the reference routines: back to the width before, then to the width after again. Both paint while the
// rebar is still being laid out, so neither shows a gradient across it as a later repaint would.
testing::AssertionResult StepShowsReferenceStep(int pixels)
{
    HWND bar = BarWindowOfBand();
    ResizePlayerSideways(pixels);
    ScreenImage shown = CaptureClient(bar);
    InstallReferencePaint();
    ResizePlayerSideways(-pixels);
    ResizePlayerSideways(pixels);
    ScreenImage reference = CaptureClient(bar);
    RemoveReferencePaint();
    RepaintNow(bar);
    testing::AssertionResult same = SameImages(shown, reference);
    if (!same) SaveMismatch(shown, reference);
    return same;
}

// Steps of 5 pixels, as a drag of the player's edge makes them, with Wine's rebar painting the band
// twice per widening step: each as the step left the bar, and repainted. Under a rebar whose
// background keeps its columns as its width changes the bar fetches only the new ones; under a
// gradient across the rebar's width every column changes, and so must the bar's.
TEST_F(KeptPaint, SidewaysResizeStepsUnderEachRebar)
{
    const int kStep = 5;
    struct Rebar {
        const char *what;
        std::function<void()> set, undo;
    } rebars[] = {
        {"the rebar's theme", [] {}, [] {}},
        {"the rebar without its theme", [] { SetRebarTheme(L""); }, [] { SetRebarTheme(nullptr); }},
        {"a gradient across the rebar", [&] { PatternTheRebar(); }, [] {}},
    };
    struct Run {
        const char *what;
        std::function<void()> first;
        int steps, pixels;
    } runs[] = {
        {"narrowing", [] {}, 4, -kStep},
        {"widening past the first width", [] {}, 6, kStep},
        {"narrowing a larger band", [&] { Command(kCommandGrow); }, 3, -kStep},
        {"widening the band at its height again", [&] { Command(kCommandNormal); }, 3, kStep},
        {"narrowing after a theme change to a gradient across the rebar",
         [&] {
             if (!PrevRebarProc) PatternTheRebar();
             ShiftPalette();
             SendThemeChanged(HostMainWindow(), 0);
             EnumChildWindows(HostMainWindow(), SendThemeChanged, 0);
             PumpUntilIdle();
         },
         3, -kStep},
        {"widening under that gradient", [] {}, 3, kStep},
    };
    RECT host;
    GetWindowRect(HostMainWindow(), &host);
    for (const Rebar &rebar : rebars) {
        rebar.set();
        Load("");
        Play({TrackAt(TrackWithPattern(L"kept-sideways", 80, 80))});
        for (const Run &run : runs) {
            run.first();
            for (int step = 1; step <= run.steps; ++step) {
                SCOPED_TRACE(testing::Message() << "under " << rebar.what << ", " << run.what << ", step " << step);
                EXPECT_TRUE(StepShowsReferenceStep(run.pixels));
                EXPECT_TRUE(ShowsReferencePaint());
            }
        }
        Unload();
        UnpatternTheRebar();
        rebar.undo();
        SetWindowPos(HostMainWindow(), nullptr, 0, 0, host.right - host.left, host.bottom - host.top,
                     SWP_NOMOVE | SWP_NOZORDER);
        PumpUntilIdle();
    }
}

TEST_F(KeptPaint, ThemeColoursAndSettingsChanges)
{
    PatternTheRebar();
    Load("[setting]\r\nminibar=1\r\n");
    Play({TrackAt(TrackWithPattern(L"kept-display", 120, 60))});
    SystemColours colours;
    const COLORREF changed[] = {RGB(90, 160, 110), RGB(120, 0, 60), RGB(250, 120, 0)};
    struct Step {
        const char *what;
        std::function<void()> act;
    } steps[] = {
        {"WM_THEMECHANGED",
         [] {
             ShiftPalette();
             SendThemeChanged(HostMainWindow(), 0);
             EnumChildWindows(HostMainWindow(), SendThemeChanged, 0);
         }},
        {"WM_SETTINGCHANGE",
         [] {
             ShiftPalette();
             SendMessageW(HostMainWindow(), WM_SETTINGCHANGE, 0, 0);
         }},
        {"system colours", [&] { colours.Set(changed); }},
        {"system colours back", [&] { colours.Restore(); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        PumpUntilIdle();
        EXPECT_TRUE(ShowsReferencePaint());
    }
}

TEST_F(KeptPaint, TrackChangesInQuickSuccession)
{
    Load("[setting]\r\ndebug=1\r\n");
    std::vector<HostTrack> tracks = {
        TrackAt(TrackWithPattern(L"kept-first", 64, 32)),
        TrackAt(FixtureCopy(L"ffmpeg_covr.m4a", L"kept-second", L"02.m4a")),
        TrackAt(TrackWithPattern(L"kept-third", 32, 64)),
    };
    HostSetPlaylist(tracks);
    struct Step {
        const char *what;
        std::function<void()> act;
    } steps[] = {
        {"the first track", [] { HostPlay(0); }},
        {"the second right after the first",
         [] {
             HostPlay(0);
             HostNext();
         }},
        {"the third right after the second",
         [] {
             HostPlay(1);
             HostNext();
         }},
        {"stopped", [] { HostStop(); }},
        {"the first again", [] { HostPlay(0); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        bool stopped = HostPlayState() == kHostStopped;
        if (!stopped) HostPause();
        PumpUntilIdle();
        if (stopped)
            ReferenceStop();
        else
            ReferenceNewTrack(HostChannel());
        EXPECT_TRUE(ViewAsPaintedShowsReferencePaint());
    }
}

// The host's tick, through the DLL's paint, leaves on screen what the
// reference tick's repaint draws, and asks the host what that repaint asks:
// nothing while no repaint would come.
TEST_F(KeptPaint, TicksShowWhatTheReferenceRepaintShows)
{
    for (int small = 0; small <= 1; ++small) {
        Load(small ? "[setting]\r\nminibar=1\r\n" : "");
        Play({TrackAt(TrackWithPattern(L"kept-ticks", 80, 80))});
        HostSeekSeconds(30);
        struct Step {
            const char *what;
            std::function<void()> act;
            bool shown;
            bool exposedAtTick = false;
        } steps[] = {
            {"a tick", [] {}, true},
            {"a tick with nothing new", [] {}, true},
            {"a second later", [] { HostSeekSeconds(31); }, true},
            {"far on, the seek thumb and the small layout's line move", [] { HostSeekSeconds(150); }, true},
            {"the band exposed as the tick comes", [] {}, true, true},
            {"a corner painted after the time moved on, before the tick",
             [] {
                 HostSeekSeconds(35);
                 RECT bar;
                 GetClientRect(BarWindowOfBand(), &bar);
                 RECT corner = {bar.right - 20, 0, bar.right, 10};
                 InvalidateRect(BarWindowOfBand(), &corner, FALSE);
                 UpdateWindow(BarWindowOfBand());
             },
             true},
            {"the player minimised",
             [] {
                 ShowWindow(HostMainWindow(), SW_MINIMIZE);
                 HostSeekSeconds(50);
             },
             false},
            {"the player restored", [] { ShowWindow(HostMainWindow(), SW_RESTORE); }, true},
            {"stopped", [] { HostStop(); }, true},
        };
        for (const Step &step : steps) {
            SCOPED_TRACE(testing::Message() << step.what << (small ? ", small layout" : ""));
            step.act();
            PumpUntilIdle();
            if (HostPlayState() == kHostStopped) ReferenceStop();
            HostClearLog();
            if (step.exposedAtTick) InvalidateRect(BarWindowOfBand(), nullptr, FALSE);
            HostTimerTick();
            PumpUntilIdle();
            HostLog tickAsked = HostGetLog();
            if (!step.shown) {
                EXPECT_TRUE(SameQuestions(tickAsked, HostLog{})) << "asked with no repaint to come";
                continue;
            }
            HostLog referenceAsked;
            EXPECT_TRUE(ScreenShowsReferencePaint(&referenceAsked));
            EXPECT_TRUE(SameQuestions(tickAsked, referenceAsked));
        }
        Unload();
    }
}

// The trackbars drawn from their kept parts, against comctl32 painting them afresh: each thumb at
// either end, a step from the start and halfway, with the seek bar enabled and disabled, under the
// theme and without it; first as the move left them on screen, then repainted whole.
TEST_F(KeptPaint, TrackbarThumbsAtEachPlaceAndLook)
{
    PatternTheRebar();
    Load("");
    Play({TrackAt(TrackWithPattern(L"kept-thumbs", 80, 80))});
    EXPECT_TRUE(ShowsReferencePaint());
    HWND volume = BarTrackbar(1), seek = BarTrackbar(0);
    const LRESULT kPlaces[] = {0, 1, 500, 1000};
    struct Look {
        const char *what;
        std::function<void()> act;
    } looks[] = {
        {"under the theme", [] {}},
        {"the seek bar disabled, as at a stop", [&] { EnableWindow(seek, FALSE); }},
        {"without the theme",
         [&] {
             EnableWindow(seek, TRUE);
             TakeThemeFrom(volume);
             TakeThemeFrom(seek);
         }},
        {"the seek bar disabled without the theme", [&] { EnableWindow(seek, FALSE); }},
    };
    for (const Look &look : looks) {
        look.act();
        PumpUntilIdle();
        for (HWND trackbar : {volume, seek})
            for (LRESULT place : kPlaces) {
                SCOPED_TRACE(testing::Message() << look.what << ", the " << (trackbar == volume ? "volume" : "seek")
                                                << " thumb at " << place);
                SendMessageW(trackbar, TBM_SETPOS, TRUE, place);
                PumpUntilIdle();
                HostLog referenceAsked;
                EXPECT_TRUE(ScreenShowsReferencePaint(&referenceAsked));
                EXPECT_TRUE(ShowsReferencePaint());
            }
    }
}

// The thumbs under real mouse input, against comctl32 painting them afresh: hot under the
// pointer, moved while hot, and held while the button is down on the volume thumb (the bar takes
// the press from comctl32, which so never draws a thumb pressed), then left again.
TEST_F(KeptPaint, TrackbarThumbsUnderThePointer)
{
    PatternTheRebar();
    Load("");
    Play({TrackAt(TrackWithPattern(L"kept-pointer", 80, 80))});
    HWND bar = BarWindowOfBand(), volume = BarTrackbar(1), seek = BarTrackbar(0);
    SendMessageW(seek, TBM_SETPOS, TRUE, 300);
    EXPECT_TRUE(ShowsReferencePaint());
    ScreenImage seekAsIs = CaptureClient(seek);
    RECT client;
    GetClientRect(bar, &client);
    POINT offTheBars = {client.right - 1, 1};
    ClientToScreen(bar, &offTheBars);
    auto looksAs = [](HWND trackbar, const ScreenImage &image) {
        return CaptureClient(trackbar).pixels == image.pixels;
    };
    struct Step {
        const char *what;
        std::function<void()> act;
        std::function<bool()> settled;  // comctl32 shows the look it is to show
    } steps[] = {
        {"the pointer over the seek thumb", [&] { MoveInput(OnThumb(seek)); },
         [&] { return !looksAs(seek, seekAsIs); }},
        {"the seek thumb moved on under it", [&] { SendMessageW(seek, TBM_SETPOS, TRUE, 310); }, [] { return true; }},
        {"on to the volume thumb", [&] { MoveInput(OnThumb(volume)); },
         [&] { return !TracksLeaving(seek) && QueueIdle(); }},
        {"the volume thumb held down", [] { ButtonInput(MOUSEEVENTF_LEFTDOWN); }, [] { return true; }},
        {"dragged",
         [&] {
             POINT left = OnThumb(volume);
             left.x -= 40;
             MoveInput(left);
         },
         [] { return true; }},
        {"dropped", [] { ButtonInput(MOUSEEVENTF_LEFTUP); }, [] { return true; }},
        {"the pointer off the bars", [&] { MoveInput(offTheBars); },
         [&] { return !TracksLeaving(volume) && QueueIdle(); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_TRUE(PumpUntil(step.settled)) << "comctl32 shows the thumb otherwise than expected";
        HostLog referenceAsked;
        EXPECT_TRUE(ScreenShowsReferencePaint(&referenceAsked));
        EXPECT_TRUE(ShowsReferencePaint());
    }
}

}  // namespace
