/*
 * Converts in two passes: the first call only measures, the second fills a string of exactly that
 * size. Lengths are passed explicitly, so no terminator is counted and embedded nulls are kept.
 */
#include "common/code_page.h"

std::wstring WideFromCodePage(UINT codePage, const std::string &bytes)
{
    int units = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    // Empty input also ends here, since a zero length makes the call return 0.
    if (units <= 0) return std::wstring();
    std::wstring wide(size_t(units), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), &wide[0], units);
    return wide;
}

std::string CodePageFromWide(UINT codePage, const std::wstring &text)
{
    int size = WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    if (size <= 0) return std::string();
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), &bytes[0], size, nullptr, nullptr);
    return bytes;
}
