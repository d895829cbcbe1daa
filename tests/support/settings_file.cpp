/*
 * Prepares and reads back the ini file beside the plug-in, either as raw text or key by key
 * through the profile functions.
 */
#include "tests/support/settings_file.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "tests/support/host_world.h"

std::wstring SettingsPath()
{
    return ExeFolder() + L"\\Plugins\\tb_varnu.ini";
}

void RemoveSettings()
{
    DeleteFileW(SettingsPath().c_str());
}

void WriteSettings(const std::string &iniText)
{
    // Removing first makes an empty text mean no file at all, not an empty one.
    RemoveSettings();
    if (iniText.empty()) return;
    std::ofstream out(SettingsPath().c_str(), std::ios::binary);
    out << iniText;
}

std::string ReadSettingsText()
{
    std::ifstream in(SettingsPath().c_str(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int ReadSetting(const wchar_t *section, const wchar_t *key, int missing)
{
    // The call returns a UINT, so the cast brings a missing value of -1 back as -1.
    return static_cast<int>(GetPrivateProfileIntW(section, key, missing, SettingsPath().c_str()));
}

std::wstring ReadSettingText(const wchar_t *section, const wchar_t *key)
{
    wchar_t text[256];
    GetPrivateProfileStringW(section, key, L"<missing>", text, 256, SettingsPath().c_str());
    return text;
}
