// The eleven BASS entries of the stand-in bass.dll. Each call is logged, then
// served from the channel table; failures set the code BASS_ErrorGetCode answers.
#include <type_traits>

#include "common/code_page.h"
#include "host/bass/call_log.h"
#include "host/bass/channel.h"
#include "host/bass/standin.h"
#include "interface/bass_interface.h"

// Outcome of the latest entry that went through Fail or Succeed, shared by all channels.
// BASS_ErrorGetCode only reads it, so asking twice gives the same code.
static int lastError = kErrorNone;

// Records the code and hands back the entry's failure value in one expression. T is deduced from
// the argument, which is why callers write DWORD(0) or QWORD(0) to match their return type.
template <typename T>
static T Fail(int error, T result)
{
    lastError = error;
    return result;
}

// Clears the code as well as returning the result, so an earlier failure does not linger after a
// call that worked.
template <typename T>
static T Succeed(T result)
{
    lastError = kErrorNone;
    return result;
}

// Widens through uintptr_t, so a 32-bit address becomes a 64-bit number without sign extension and
// fits CallArgument's integer overload.
static uint64_t Address(const void *pointer)
{
    return uint64_t(reinterpret_cast<uintptr_t>(pointer));
}

// A file in the log: its name as quoted UTF-8, whichever form it was given in,
// or the address of the bytes in memory.
static std::string LoggedFile(BOOL mem, const void *file, DWORD flags)
{
    if (mem || !file) return CallArgument(Address(file));
    std::wstring name = flags & kBassUnicode ? std::wstring(static_cast<const wchar_t *>(file))
                                             : WideFromCodePage(CP_ACP, static_cast<const char *>(file));
    return '"' + CodePageFromWide(CP_UTF8, name) + '"';
}

extern "C" {

int WINAPI BASS_ErrorGetCode()
{
    LogCall("BASS_ErrorGetCode");
    return lastError;
}

// Tracker modules are not among the stand-in's formats.
DWORD WINAPI BASS_MusicLoad(BOOL mem, const void *file, QWORD offset, DWORD length, DWORD flags, DWORD freq)
{
    LogCall("BASS_MusicLoad", mem, LoggedFile(mem, file, flags), offset, length, flags, freq);
    return Fail(kErrorFileFormat, DWORD(0));
}

DWORD WINAPI BASS_StreamCreateFile(BOOL mem, const void *file, QWORD offset, QWORD length, DWORD flags)
{
    LogCall("BASS_StreamCreateFile", mem, LoggedFile(mem, file, flags), offset, length, flags);
    // Streams from memory or from a part of a file are not served.
    if (mem || offset || length) return Fail(kErrorNotAvailable, DWORD(0));
    int error = kErrorNone;
    DWORD handle = OpenChannel(file, flags, &error);
    // OpenChannel writes error only when it answers 0, and handles count up from 0x10000, so 0
    // marks failure.
    return handle ? Succeed(handle) : Fail(error, DWORD(0));
}

BOOL WINAPI BASS_StreamFree(DWORD handle)
{
    LogCall("BASS_StreamFree", handle);
    return CloseChannel(handle) ? Succeed(TRUE) : Fail(kErrorHandle, FALSE);
}

double WINAPI BASS_ChannelBytes2Seconds(DWORD handle, QWORD pos)
{
    LogCall("BASS_ChannelBytes2Seconds", handle, pos);
    if (!FindChannel(handle)) return Fail(kErrorHandle, 0.0);
    // Every channel has the same byte rate, so the handle only has to exist: 264600 bytes give 1.5
    // seconds. The position is not compared with the channel's length.
    return Succeed(double(pos) / double(kStandInBytesPerSecond));
}

BOOL WINAPI BASS_ChannelGetInfo(DWORD handle, BASS_CHANNELINFO *info)
{
    LogCall("BASS_ChannelGetInfo", handle, Address(info));
    const Channel *channel = FindChannel(handle);
    if (!channel) return Fail(kErrorHandle, FALSE);
    if (!info) return Fail(kErrorIllegalParameter, FALSE);
    // The name points into the channel's own string, so it holds until the stream is freed. A wide
    // name travels through the char pointer, and the reader must test kBassUnicode in the flags to
    // tell the two apart.
    const char *name = (channel->flags & kBassUnicode) ? reinterpret_cast<const char *>(channel->wideName.c_str())
                                                       : channel->ansiName.c_str();
    *info = BASS_CHANNELINFO{kSampleRate, kAudioChannels, channel->flags, 0, kResolutionBits, 0, 0, name};
    return Succeed(TRUE);
}

const char *WINAPI BASS_ChannelGetTags(DWORD handle, DWORD tags)
{
    LogCall("BASS_ChannelGetTags", handle, tags);
    const Channel *channel = FindChannel(handle);
    if (!channel) return Fail(kErrorHandle, static_cast<const char *>(nullptr));
    const char *tag = ChannelTag(*channel, tags);
    // The pointer leads into the channel's mapped file or its record vectors and dies with the
    // channel.
    return tag ? Succeed(tag) : Fail(kErrorNotAvailable, tag);
}

// How a channel was opened stays as it is; the other flags follow the mask.
DWORD WINAPI BASS_ChannelFlags(DWORD handle, DWORD flags, DWORD mask)
{
    LogCall("BASS_ChannelFlags", handle, flags, mask);
    Channel *channel = FindChannel(handle);
    if (!channel) return Fail(kErrorHandle, DWORD(0));
    // BASS_ChannelGetInfo picks the wide or the 8-bit name by this bit; changing it would select
    // the string left empty at opening.
    DWORD changeable = mask & ~kBassUnicode;
    // Flags 5 with new flags 2 and mask 3 become 4 | 2 = 6; a mask of 0 changes nothing and just
    // reads the flags.
    channel->flags = (channel->flags & ~changeable) | (flags & changeable);
    return Succeed(channel->flags);
}

QWORD WINAPI BASS_ChannelGetLength(DWORD handle, DWORD mode)
{
    LogCall("BASS_ChannelGetLength", handle, mode);
    const Channel *channel = FindChannel(handle);
    if (!channel) return Fail(kErrorHandle, QWORD(0));
    if (mode != kBassPosByte) return Fail(kErrorNotAvailable, QWORD(0));
    return Succeed(channel->length);
}

BOOL WINAPI BASS_ChannelSetPosition(DWORD handle, QWORD pos, DWORD mode)
{
    LogCall("BASS_ChannelSetPosition", handle, pos, mode);
    Channel *channel = FindChannel(handle);
    if (!channel) return Fail(kErrorHandle, FALSE);
    if (mode != kBassPosByte) return Fail(kErrorNotAvailable, FALSE);
    // A position equal to the length is accepted as the end; a refused one leaves the clock
    // untouched.
    if (pos > channel->length) return Fail(kErrorPosition, FALSE);
    ClockSeek(&channel->clock, pos);
    return Succeed(TRUE);
}

QWORD WINAPI BASS_ChannelGetPosition(DWORD handle, DWORD mode)
{
    LogCall("BASS_ChannelGetPosition", handle, mode);
    const Channel *channel = FindChannel(handle);
    if (!channel) return Fail(kErrorHandle, kBassPositionError);
    // The handle has been checked first, so an unknown one still reports kErrorHandle while
    // positions are set to fail.
    if (mode != kBassPosByte || PositionsFail()) return Fail(kErrorNotAvailable, kBassPositionError);
    return Succeed(ClockPosition(channel->clock, channel->length));
}

}  // extern "C"

// The entries keep the signatures through which the plug-in calls them.
static_assert(std::is_same_v<decltype(&BASS_ErrorGetCode), decltype(BassApiTable::ErrorGetCode)>);
// Each comparison covers return type, parameters and, where the platform tells them apart, calling
// convention, so a drifting signature stops the build.
static_assert(std::is_same_v<decltype(&BASS_MusicLoad), decltype(BassApiTable::MusicLoad)>);
static_assert(std::is_same_v<decltype(&BASS_StreamCreateFile), decltype(BassApiTable::StreamCreateFile)>);
static_assert(std::is_same_v<decltype(&BASS_StreamFree), decltype(BassApiTable::StreamFree)>);
static_assert(std::is_same_v<decltype(&BASS_ChannelBytes2Seconds), decltype(BassApiTable::ChannelBytes2Seconds)>);
static_assert(std::is_same_v<decltype(&BASS_ChannelGetInfo), decltype(BassApiTable::ChannelGetInfo)>);
static_assert(std::is_same_v<decltype(&BASS_ChannelGetTags), decltype(BassApiTable::ChannelGetTags)>);
static_assert(std::is_same_v<decltype(&BASS_ChannelFlags), decltype(BassApiTable::ChannelFlags)>);
static_assert(std::is_same_v<decltype(&BASS_ChannelGetLength), decltype(BassApiTable::ChannelGetLength)>);
static_assert(std::is_same_v<decltype(&BASS_ChannelSetPosition), decltype(BassApiTable::ChannelSetPosition)>);
static_assert(std::is_same_v<decltype(&BASS_ChannelGetPosition), decltype(BassApiTable::ChannelGetPosition)>);
