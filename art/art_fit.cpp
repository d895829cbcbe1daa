#include "art/art_fit.h"

#include "art/art_source.h"

ArtPlacement FitPicture(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight)
{
    ArtPlacement placement;
    double viewRatio = static_cast<double>(viewWidth) / viewHeight;
    double pictureRatio = static_cast<double>(pictureWidth) / pictureHeight;
    if (viewRatio > pictureRatio) {
        placement.height = viewHeight;
        placement.width = static_cast<int>(int64_t(pictureWidth) * viewHeight / pictureHeight);
    } else {
        placement.width = viewWidth;
        placement.height = static_cast<int>(int64_t(pictureHeight) * viewWidth / pictureWidth);
    }
    placement.left = (viewWidth - placement.width) / 2;
    placement.top = (viewHeight - placement.height) / 2;
    return placement;
}

const uint32_t kLabelRed = 0xFFFF0000;
const uint32_t kLabelGreen = 0xFF00FF00;
const uint32_t kLabelBlue = 0xFF0000FF;
const uint32_t kLabelBlack = 0xFF000000;

SourceLabel SourceLabelFor(uint32_t artSource)
{
    static const SourceLabel kEmbedded[] = {
        {L"?", kLabelBlack},       {L"apic mp3v2", kLabelBlue},  {L"apic flac", kLabelBlue},
        {L"apic mp4", kLabelBlue}, {L"apic apetag", kLabelBlue}, {L"apic ogg", kLabelBlue},
    };
    switch (artSource & kArtSourceMask) {
    case kArtSourceFolder:
        return {L"file", kLabelRed};
    case kArtSourceZip:
        return {L"zip", kLabelGreen};
    case kArtSourceEmbedded: {
        uint32_t kind = (artSource >> kArtSourceKindShift) & kArtSourceMask;
        return kind < sizeof(kEmbedded) / sizeof(kEmbedded[0]) ? kEmbedded[kind] : kEmbedded[0];
    }
    }
    return {L"?", kLabelBlack};
}
