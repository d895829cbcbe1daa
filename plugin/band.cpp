#include "plugin/band.h"

#include <string.h>

#include "link/band_record.h"
#include "link/host_query.h"

static const wchar_t kBandMenuText[] = L"varnuバー";
const UINT kBandInfoMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID;

void FillBandInfo(REBARBANDINFOW *band, const BandPlace &place, HWND bar, int bandHeight)
{
    // Only the part up to cxHeader is cleared, because the host's record ends there while the
    // SDK's structure can be longer.
    memset(band, 0, kBandInfoSize);
    band->cbSize = kBandInfoSize;
    band->fMask = kBandInfoMask;
    band->fStyle = place.fStyle;
    band->hwndChild = bar;
    band->cxMinChild = bandHeight;
    band->cyMinChild = bandHeight;
    band->cx = place.cx;
}

static void CheckBandMenuItem(HMENU menu, bool shown)
{
    CheckMenuItem(menu, kBandMenuCommand, MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
}

void InsertBandMenuItem(HWND host, int bandStyle)
{
    HMENU menu = reinterpret_cast<HMENU>(HostQuery(host, kQueryMenu, 0));
    InsertMenuW(menu, kHostMenuAnchorCommand, MF_BYCOMMAND | MF_STRING, kBandMenuCommand, kBandMenuText);
    // A newly inserted item starts unchecked, so a hidden band needs no call.
    if (!(bandStyle & RBBS_HIDDEN)) CheckBandMenuItem(menu, true);
}

void ToggleBand(HWND host)
{
    HWND rebar = HostWindowQuery(host, kWindowRebar);
    HMENU menu = reinterpret_cast<HMENU>(HostQuery(host, kQueryMenu, 0));
    REBARBANDINFOW band;
    UINT index = ReadBand(rebar, RBBIM_STYLE, &band);
    // Taken before the flip: a band that was hidden is about to be shown, so its old state is the
    // new check.
    bool wasHidden = band.fStyle & RBBS_HIDDEN;
    band.fStyle ^= RBBS_HIDDEN;
    CheckBandMenuItem(menu, wasHidden);
    SendMessageW(rebar, RB_SETBANDINFOW, index, reinterpret_cast<LPARAM>(&band));
}

BandPlace ReadBandPlace(HWND host)
{
    HWND rebar = HostWindowQuery(host, kWindowRebar);
    REBARBANDINFOW band;
    UINT index = ReadBand(rebar, RBBIM_STYLE | RBBIM_SIZE, &band);
    return BandPlace{static_cast<int>(band.fStyle), static_cast<int>(band.cx), static_cast<int>(index)};
}
