/*
 * Asks the environment for the fixtures folder on each call, so paths and the check rest on the
 * same lookup.
 */
#include "tests/support/fixtures.h"

#include <windows.h>

std::wstring FixtureFolder()
{
    wchar_t folder[MAX_PATH];
    DWORD length = GetEnvironmentVariableW(L"VARNU_FIXTURES", folder, MAX_PATH);
    // 0 means unset or empty; for a value too long the call returns the size needed and folder
    // holds no usable text.
    if (length == 0 || length >= MAX_PATH) return std::wstring();
    DWORD attributes = GetFileAttributesW(folder);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::wstring();
    return std::wstring(folder, length) + L"\\";
}

std::wstring FixturePath(const wchar_t *name)
{
    return FixtureFolder() + name;
}

testing::AssertionResult FixturesFound()
{
    if (!FixtureFolder().empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "VARNU_FIXTURES names no fixtures folder that exists";
}
