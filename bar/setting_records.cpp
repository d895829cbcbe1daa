#include "bar/setting_records.h"

#include "bar/bar_font.h"

BarLayoutSettings LayoutSettingsOf(const BarSettings &settings)
{
    return {settings.albumart,
            settings.minibar,
            settings.volume,
            settings.seek,
            VolumeTextWidth(settings.volumetextwidth),
            TimeTextWidth(settings.seektextwidth),
            settings.volumebarwidth,
            settings.seekbarwidth};
}

ArtSearch ArtSearchOf(const BarSettings &settings)
{
    return {settings.albumartapic, settings.albumartarchive, settings.albumartfile, settings.albumartarchiveflag,
            settings.albumartfileflag};
}
