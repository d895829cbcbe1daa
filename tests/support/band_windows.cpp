#include "tests/support/band_windows.h"

#include "common/art_pending_property.h"
#include "host/host.h"

REBARBANDINFOW ReadBand(UINT mask)
{
    REBARBANDINFOW band = {};
    band.cbSize = REBARBANDINFOW_V6_SIZE;
    band.fMask = mask;
    // A band's index shifts when others are inserted or removed, so it is looked up from the id
    // for each read.
    LRESULT index = SendMessageW(HostRebar(), RB_IDTOINDEX, HostBandId(), 0);
    SendMessageW(HostRebar(), RB_GETBANDINFOW, index, reinterpret_cast<LPARAM>(&band));
    return band;
}

UINT BandHeight()
{
    return ReadBand(RBBIM_CHILDSIZE).cyMinChild;
}

HWND BarWindowOfBand()
{
    return ReadBand(RBBIM_CHILD).hwndChild;
}

bool BandShown()
{
    // The height is the whole rebar's, so this speaks for the plug-in's band while no other
    // visible band adds to it.
    return SendMessageW(HostRebar(), RB_GETBARHEIGHT, 0, 0) > 0;
}

HWND BarChild(const wchar_t *className, int index)
{
    HWND child = nullptr;
    // Each search resumes after the last match while index counts down: index 1 passes over the
    // first match and returns the second.
    while ((child = FindWindowExW(BarWindowOfBand(), child, className, nullptr)))
        if (index-- == 0) return child;
    return nullptr;
}

HWND BarTrackbar(int exStyleProperty)
{
    for (int i = 0; i < 2; ++i) {
        HWND trackbar = BarChild(TRACKBAR_CLASSW, i);
        // GetPropW gives null for a property that is not set, so 0 also matches a trackbar without
        // it.
        if (trackbar && reinterpret_cast<INT_PTR>(GetPropW(trackbar, L"VarnuBarTrackbarExStyle")) == exStyleProperty)
            return trackbar;
    }
    return nullptr;
}

HWND ArtViewWindow()
{
    return FindWindowExW(BarChild(WC_LISTVIEWW), nullptr, L"static", nullptr);
}

bool ArtRenderingOnItsWay()
{
    HWND view = ArtViewWindow();
    return view && GetPropW(view, kArtPendingProperty);
}

RECT ChildRect(HWND child, HWND parent)
{
    RECT r;
    GetWindowRect(child, &r);
    // A RECT is laid out as two POINTs, so a count of 2 maps both corners.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT *>(&r), 2);
    return r;
}

UINT InsertHostBand(int index, UINT style, int width, int height)
{
    const int kMinWidth = 40;
    // Ids are not reused, so that of a removed band cannot name a later one.
    static UINT nextId = 7000;
    REBARBANDINFOW band = {};
    band.cbSize = REBARBANDINFOW_V6_SIZE;
    band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_STYLE | RBBIM_ID;
    band.fStyle = style;
    band.hwndChild = CreateWindowExW(0, L"static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, HostRebar(), nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    band.cxMinChild = kMinWidth;
    band.cyMinChild = height;
    band.cx = width;
    band.wID = nextId++;
    SendMessageW(HostRebar(), RB_INSERTBANDW, WPARAM(index), reinterpret_cast<LPARAM>(&band));
    return band.wID;
}

void RemoveHostBand(UINT id)
{
    LRESULT index = SendMessageW(HostRebar(), RB_IDTOINDEX, id, 0);
    REBARBANDINFOW band = {};
    band.cbSize = REBARBANDINFOW_V6_SIZE;
    band.fMask = RBBIM_CHILD;
    // The child has to be read before the band goes: deleting a band does not destroy its window.
    SendMessageW(HostRebar(), RB_GETBANDINFOW, WPARAM(index), reinterpret_cast<LPARAM>(&band));
    SendMessageW(HostRebar(), RB_DELETEBAND, WPARAM(index), 0);
    DestroyWindow(band.hwndChild);
}
