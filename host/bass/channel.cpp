#include "host/bass/channel.h"

#include <memory>

#include "common/mapped_file.h"
#include "host/bass/ogg_comments.h"
#include "host/bass/standin.h"
#include "host/bass/tag_locator.h"

static const DWORD kFirstHandle = 0x10000;

// Held by pointer so that a Channel, and a short name stored inside its string object, keeps its
// address when the vector grows or closes a gap.
static std::vector<std::unique_ptr<Channel>> channels;
// Handles are never reused, so that a freed handle stays unknown.
static DWORD nextHandle = kFirstHandle;

Channel::~Channel()
{
    MappedFile mapped{bytes, size};
    UnmapWholeFile(&mapped);
}

static void ServeFlacPictures(Channel *channel, ByteRange file)
{
    std::vector<FlacPictureSpan> spans = LocateFlacPictures(file);
    const char *text = reinterpret_cast<const char *>(channel->bytes);
    for (const FlacPictureSpan &span : spans) {
        channel->flacTexts.emplace_back(text + span.mimeOffset, span.mimeLength);
        channel->flacTexts.emplace_back(text + span.descriptionOffset, span.descriptionLength);
    }
    // The texts are complete before any record points into them.
    for (size_t i = 0; i < spans.size(); ++i) {
        const FlacPictureSpan &span = spans[i];
        // Picture i owns texts 2i and 2i + 1, so picture 1 takes entries 2 and 3. Growing
        // flacTexts after this could move the strings and leave these pointers dangling.
        channel->flacPictures.push_back(TAG_FLAC_PICTURE{
            span.pictureType, channel->flacTexts[2 * i].c_str(), channel->flacTexts[2 * i + 1].c_str(), span.width,
            span.height, span.depth, span.colors, DWORD(span.dataLength), channel->bytes + span.dataOffset});
    }
}

static void ServeApeBinaries(Channel *channel, ByteRange file)
{
    for (const ApeBinarySpan &span : LocateApeBinaryItems(file))
        channel->apeBinaries.push_back(TAG_APE_BINARY{reinterpret_cast<const char *>(channel->bytes + span.keyOffset),
                                                      channel->bytes + span.valueOffset, DWORD(span.valueLength)});
}

DWORD OpenChannel(const void *file, DWORD flags, int *error)
{
    bool wide = (flags & kBassUnicode) != 0;
    HANDLE handle = wide ? CreateFileW(static_cast<const wchar_t *>(file), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                         : CreateFileA(static_cast<const char *>(file), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        *error = kErrorFileOpen;
        return 0;
    }
    std::unique_ptr<Channel> channel(new Channel());
    MappedFile mapped = MapWholeFile(handle);
    CloseHandle(handle);
    channel->bytes = mapped.bytes;
    channel->size = mapped.size;
    if (!channel->bytes) {
        *error = kErrorFileFormat;
        return 0;
    }
    channel->handle = nextHandle++;
    channel->flags = flags;
    if (wide)
        channel->wideName = static_cast<const wchar_t *>(file);
    else
        channel->ansiName = static_cast<const char *>(file);
    ByteRange bytes{channel->bytes, channel->size};
    channel->id3v2 = LocateServedId3v2Tag(bytes);
    ServeFlacPictures(channel.get(), bytes);
    ServeApeBinaries(channel.get(), bytes);
    channel->oggComments = LocateOggComments(bytes);
    channel->length = kDefaultChannelSeconds * kStandInBytesPerSecond;
    channels.push_back(std::move(channel));
    return channels.back()->handle;
}

Channel *FindChannel(DWORD handle)
{
    for (const std::unique_ptr<Channel> &channel : channels)
        if (channel->handle == handle) return channel.get();
    return nullptr;
}

bool CloseChannel(DWORD handle)
{
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i]->handle != handle) continue;
        // Destroying the Channel unmaps the file, which ends every tag and name pointer given out
        // for it.
        channels.erase(channels.begin() + i);
        return true;
    }
    return false;
}

const char *ChannelTag(const Channel &channel, DWORD type)
{
    if (type == kBassTagId3v2)
        return channel.id3v2.length ? reinterpret_cast<const char *>(channel.bytes + channel.id3v2.offset) : nullptr;
    if (type == kBassTagOgg) return channel.oggComments.empty() ? nullptr : channel.oggComments.c_str();
    if (type >= kBassTagFlacPicture && type - kBassTagFlacPicture < channel.flacPictures.size())
        return reinterpret_cast<const char *>(&channel.flacPictures[type - kBassTagFlacPicture]);
    if (type >= kBassTagApeBinary && type - kBassTagApeBinary < channel.apeBinaries.size())
        return reinterpret_cast<const char *>(&channel.apeBinaries[type - kBassTagApeBinary]);
    return nullptr;
}
