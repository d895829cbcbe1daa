#include "art/art_source.h"

const uint32_t kLabelRed = 0xFFFF0000;
const uint32_t kLabelGreen = 0xFF00FF00;
const uint32_t kLabelBlue = 0xFF0000FF;
const uint32_t kLabelBlack = 0xFF000000;

SourceLabel SourceLabelFor(uint32_t artSource)
{
    static const SourceLabel kEmbedded[] = {
        {L"?", kLabelBlack},       {L"apic mp3v2", kLabelBlue},  {L"apic flac", kLabelBlue},
        {L"apic mp4", kLabelBlue}, {L"apic apetag", kLabelBlue}, {L"apic ogg", kLabelBlue},
        {L"apic asf", kLabelBlue},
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
