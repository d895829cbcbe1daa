#include "tests/e2e/e2e_support.h"

#include <gdiplus.h>
#include <shlwapi.h>
#include <stdio.h>

#include <fstream>
#include <sstream>

using namespace Gdiplus::DllExports;

const UINT kBandMenuCommand = 60460;

// Cuts the program's name off its full path, so C:\t\e2e.exe gives C:\t. No backslash is left at
// the end, and callers add their own.
std::wstring ExeFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    PathRemoveFileSpecW(path);
    return path;
}

std::wstring PluginPath() { return ExeFolder() + L"\\Plugins\\tb_varnu.dll"; }
// The path must be a full one: the profile functions look for a bare file name in the Windows
// folder.
std::wstring SettingsPath() { return ExeFolder() + L"\\Plugins\\tb_varnu.ini"; }

// Works depth first, because RemoveDirectoryW takes away empty folders only. A folder that does
// not exist falls through without effect.
static void RemoveTree(const std::wstring &folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            // These two entries are the folder itself and its parent; following them would recurse
            // without end or leave the tree.
            if (name == L"." || name == L"..") continue;
            std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        // Closed before the folder is removed, since an open search handle would keep it in place.
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

// Hands out an empty folder, without a backslash at the end. A second call with the same name
// wipes what the first one's user put there.
std::wstring TempFolder(const wchar_t *name)
{
    std::wstring folder = ExeFolder() + L"\\e2e-data";
    CreateDirectoryW(folder.c_str(), nullptr);
    folder += L"\\";
    folder += name;
    RemoveTree(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

void RemoveSettings() { DeleteFileW(SettingsPath().c_str()); }

// Empty text leaves no file at all. Binary mode keeps the caller's line endings, and the stream
// closes on return, so the plug-in can read the file at once.
void WriteSettings(const std::string &iniText)
{
    RemoveSettings();
    if (iniText.empty()) return;
    std::ofstream out(SettingsPath().c_str(), std::ios::binary);
    out << iniText;
}

// Returns the raw bytes, byte-order mark included, or an empty string if there is no file.
std::string ReadSettingsText()
{
    std::ifstream in(SettingsPath().c_str(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The profile call returns an unsigned number; the cast turns a stored "-1" back into -1.
int ReadSetting(const wchar_t *section, const wchar_t *key, int missing)
{
    return static_cast<int>(GetPrivateProfileIntW(section, key, missing, SettingsPath().c_str()));
}

// The fallback text tells an absent key from one with an empty value. Values longer than 255
// characters are cut.
std::wstring ReadSettingText(const wchar_t *section, const wchar_t *key)
{
    wchar_t text[256];
    GetPrivateProfileStringW(section, key, L"<missing>", text, 256, SettingsPath().c_str());
    return text;
}

bool LoadPlugin()
{
    bool loaded = HostLoadPlugin(PluginPath().c_str());
    HostPump(50);
    return loaded;
}

// The menu item is deleted by command until none is found, so repeated copies go as well.
void UnloadPlugin()
{
    HostUnloadPlugins(true);
    // A host restarting would come without the item; the next case starts the same way.
    while (DeleteMenu(HostMenu(), kBandMenuCommand, MF_BYCOMMAND)) {
    }
    HostPump(20);
}

// Rebar messages want a band's index, which can change, so the id is translated on each call.
// Fields outside the mask stay zero.
REBARBANDINFOW ReadBand(UINT mask)
{
    REBARBANDINFOW band = {};
    band.cbSize = REBARBANDINFOW_V6_SIZE;
    band.fMask = mask;
    LRESULT index = SendMessageW(HostRebar(), RB_IDTOINDEX, HostBandId(), 0);
    SendMessageW(HostRebar(), RB_GETBANDINFOW, index, reinterpret_cast<LPARAM>(&band));
    return band;
}

HWND BarWindowOfBand()
{
    return ReadBand(RBBIM_CHILD).hwndChild;
}

bool BandShown()
{
    return SendMessageW(HostRebar(), RB_GETBARHEIGHT, 0, 0) > 0;
}

// Counts children of one class from 0. With index 1 the first match lowers the count to 0 and the
// second is returned; null means there are too few.
HWND BarChild(const wchar_t *className, int index)
{
    HWND child = nullptr;
    while ((child = FindWindowExW(BarWindowOfBand(), child, className, nullptr)))
        if (index-- == 0) return child;
    return nullptr;
}

// Both trackbars share a class, so a window property tells them apart: the cases ask for 1 to get
// the volume bar and 0 for the seek bar. A missing property also reads as 0.
HWND BarTrackbar(int exStyleProperty)
{
    for (int i = 0; i < 2; ++i) {
        HWND trackbar = BarChild(TRACKBAR_CLASSW, i);
        if (trackbar && reinterpret_cast<INT_PTR>(GetPropW(trackbar, L"VarnuBarTrackbarExStyle")) == exStyleProperty)
            return trackbar;
    }
    return nullptr;
}

HWND ArtViewWindow()
{
    return FindWindowExW(BarChild(WC_LISTVIEWW), nullptr, L"static", nullptr);
}

RECT ChildRect(HWND child, HWND parent)
{
    RECT r;
    GetWindowRect(child, &r);
    // The rectangle is passed as two points, its top left and bottom right corners, and moves from
    // screen to the parent's client coordinates.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT *>(&r), 2);
    return r;
}

void RepaintNow(HWND window)
{
    // RDW_UPDATENOW paints before the call returns; the pump afterwards handles what was posted
    // meanwhile.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HostPump(30);
}

// Reads the screen rather than the window's own DC, so whatever covers the window is what gets
// reported.
COLORREF ScreenPixel(HWND window, int x, int y)
{
    POINT p = {x, y};
    ClientToScreen(window, &p);
    HDC screen = GetDC(nullptr);
    COLORREF colour = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

void ParkCursorAwayFromHost()
{
    RECT host;
    GetWindowRect(HostMainWindow(), &host);
    SetCursorPos(host.right + 20, host.bottom + 20);
}

ScreenImage CaptureClient(HWND window)
{
    ScreenImage image;
    RECT client;
    GetClientRect(window, &client);
    image.width = client.right;
    image.height = client.bottom;
    // An empty client area has no bitmap to create, so the image goes back without pixels.
    if (image.width <= 0 || image.height <= 0) return image;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width;
    // The negative height stores the rows from the top down, so pixel x, y is at y * width + x.
    info.bmiHeader.biHeight = -image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP section = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, section);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    BitBlt(memory, 0, 0, image.width, image.height, screen, origin.x, origin.y, SRCCOPY);
    // GDI may still hold the copy in its batch; the flush completes it before the bits are read
    // directly.
    GdiFlush();
    const DWORD *pixels = static_cast<const DWORD *>(bits);
    // The DIB keeps blue in its lowest byte and a COLORREF keeps red there: 0x00FF8000 becomes
    // RGB(255, 128, 0). Rows of 32-bit pixels have no padding, so one running index covers them
    // all.
    image.pixels.resize(size_t(image.width) * image.height);
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = RGB((pixels[i] >> 16) & 0xFF, (pixels[i] >> 8) & 0xFF, pixels[i] & 0xFF);
    // The bitmap has to leave the DC before it can be deleted, and its bits go with it, which is
    // why the pixels are copied first.
    SelectObject(memory, old);
    DeleteObject(section);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

// Static because a timer callback receives no pointer of the caller's; MessageOpensMenu resets it
// before each use.
static bool MenuOpened;

// Runs inside the menu's modal loop: closes the first menu that opens.
static void CALLBACK CloseMenuTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    // #32768 is the window class of menus. Until one is on screen the timer keeps running and
    // looks again at the next tick.
    if (!FindWindowW(L"#32768", nullptr)) return;
    MenuOpened = true;
    KillTimer(nullptr, id);
    EndMenu();
}

bool MessageOpensMenu(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MenuOpened = false;
    ParkCursorAwayFromHost();
    UINT_PTR timer = SetTimer(nullptr, 0, 50, CloseMenuTimer);
    // Does not return while a menu is open, so the timer, dispatched by the menu's own loop, is
    // what ends the wait.
    SendMessageW(window, message, wParam, lParam);
    // Needed when no menu came up; otherwise the callback has already ended the timer and this
    // call does nothing.
    KillTimer(nullptr, timer);
    return MenuOpened;
}

static bool EncoderFor(const wchar_t *mime, CLSID *clsid)
{
    UINT count = 0, size = 0;
    GdipGetImageEncodersSize(&count, &size);
    // Sized in bytes, not records: the strings the records point to lie in the same buffer, which
    // must therefore outlive the comparison.
    std::vector<BYTE> buffer(size);
    auto *codecs = reinterpret_cast<Gdiplus::ImageCodecInfo *>(buffer.data());
    if (GdipGetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i)
        if (wcscmp(codecs[i].MimeType, mime) == 0) {
            *clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

bool WriteSolidPicture(const std::wstring &path, int width, int height, COLORREF colour, const wchar_t *mime)
{
    // GDI+ is started by the first call and stays up for the rest of the process.
    static ULONG_PTR token;
    if (!token) {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
    }
    CLSID encoder;
    if (!EncoderFor(mime, &encoder)) return false;
    Gdiplus::GpBitmap *bitmap = nullptr;
    if (GdipCreateBitmapFromScan0(width, height, 0, PixelFormat24bppRGB, nullptr, &bitmap) != Gdiplus::Ok)
        return false;
    Gdiplus::GpGraphics *graphics = nullptr;
    GdipGetImageGraphicsContext(bitmap, &graphics);
    // A COLORREF has red lowest and GDI+ wants it above green and blue, with alpha on top:
    // RGB(255, 0, 0) becomes 0xFFFF0000, opaque red.
    Gdiplus::ARGB argb = 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    GdipGraphicsClear(graphics, argb);
    GdipDeleteGraphics(graphics);
    bool saved = GdipSaveImageToFile(bitmap, path.c_str(), &encoder, nullptr) == Gdiplus::Ok;
    GdipDisposeImage(bitmap);
    return saved;
}

// The content is no real audio, so a picture shown for such a track has to come from elsewhere.
// The path is returned so that the call can stand inside TrackAt.
std::wstring WriteTrackFile(const std::wstring &path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written;
    WriteFile(file, "not audio", 9, &written, nullptr);
    CloseHandle(file);
    return path;
}

COLORREF ArtCentre()
{
    HWND view = ArtViewWindow();
    RepaintNow(view);
    RECT client;
    GetClientRect(view, &client);
    return ScreenPixel(view, client.right / 2, client.bottom / 2);
}

HostTrack TrackAt(const std::wstring &path, int lengthSeconds)
{
    HostTrack track;
    track.path = path;
    // Takes what follows the last separator of either kind. Without one, npos + 1 is 0 and the
    // whole path is used.
    track.title = L"Title of " + path.substr(path.find_last_of(L"\\/") + 1);
    track.artist = L"The Artist";
    track.album = L"The Album";
    track.lengthSeconds = lengthSeconds;
    return track;
}

void PlayTracks(const std::vector<HostTrack> &tracks, int index)
{
    HostSetPlaylist(tracks);
    HostPlay(index);
    HostPump(30);
}

// Each channel must lie within the tolerance by itself. The bytes widen to int before the
// subtraction, so a negative difference is handled by abs.
bool NearColour(COLORREF a, COLORREF b, int tolerance)
{
    return abs(GetRValue(a) - GetRValue(b)) <= tolerance && abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Looks in the bass.dll already loaded in this process and takes no reference to it, so the
// address is good while that module stays loaded.
FARPROC StandInEntry(const char *name)
{
    return GetProcAddress(GetModuleHandleW(L"bass.dll"), name);
}
