// Text between UTF-16 and an 8-bit code page (CP_ACP, CP_UTF8, ...).
#pragma once
#include <windows.h>

#include <string>

// The bytes in the code page as UTF-16; empty when they do not convert.
std::wstring WideFromCodePage(UINT codePage, const std::string &bytes);
// The text in the code page; empty when it does not convert.
std::string CodePageFromWide(UINT codePage, const std::wstring &text);
