#include "link/band_record.h"

#include <string.h>

#include "interface/host_interface.h"

static int BandId;

void KeepBandId(int id)
{
    BandId = id;
}

UINT ReadBand(HWND rebar, UINT mask, REBARBANDINFOW *band)
{
    UINT index = static_cast<UINT>(SendMessageW(rebar, RB_IDTOINDEX, BandId, 0));
    memset(band, 0, kBandInfoSize);
    band->cbSize = kBandInfoSize;
    band->fMask = mask;
    SendMessageW(rebar, RB_GETBANDINFOW, index, reinterpret_cast<LPARAM>(band));
    return index;
}
