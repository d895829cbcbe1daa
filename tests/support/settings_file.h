// The plug-in's settings file, Plugins\tb_varnu.ini beside the program.
#pragma once
#include <string>

std::wstring SettingsPath();
void WriteSettings(const std::string &iniText);  // "" removes the file
void RemoveSettings();
std::string ReadSettingsText();
int ReadSetting(const wchar_t *section, const wchar_t *key, int missing);
std::wstring ReadSettingText(const wchar_t *section, const wchar_t *key);
