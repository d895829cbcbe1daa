// An unzip32.dll planted in the current folder and in a folder on PATH is never
// loaded: the band looks for the library in known folders only, each by its full path.
#include <string>

#include "tests/e2e/e2e_support.h"

namespace {

// The marker library's path, given by the run that sets this case up.
const wchar_t kPlantedVariable[] = L"VARNU_PLANTED_UNZIP";
// Set by the marker library when it is loaded.
const wchar_t kLoadedVariable[] = L"VARNU_PLANTED_UNZIP_LOADED";

std::wstring Variable(const wchar_t *name)
{
    DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return std::wstring();
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, &value[0], size));
    return value;
}

std::wstring PlantIn(const wchar_t *folderName, const std::wstring &marker)
{
    std::wstring folder = TempFolder(folderName);
    EXPECT_TRUE(CopyFileW(marker.c_str(), (folder + L"\\unzip32.dll").c_str(), FALSE)) << folderName;
    return folder;
}

class PlantedUnzip : public PluginCase {};

// Runs only where no unzip32.dll lies beside the program, the library lies in
// the host's Plugins\rux folder, and VARNU_PLANTED_UNZIP names the marker.
TEST_F(PlantedUnzip, CopiesInTheCurrentFolderAndOnPathAreNotLoaded)
{
    std::wstring marker = Variable(kPlantedVariable);
    if (marker.empty()) GTEST_SKIP() << "runs where VARNU_PLANTED_UNZIP names the planted library";
    ASSERT_EQ(GetModuleHandleW(L"unzip32.dll"), nullptr) << "the run's first plug-in start looks for the library";
    std::wstring current = PlantIn(L"planted-current", marker);
    std::wstring onPath = PlantIn(L"planted-on-path", marker);
    std::wstring path = Variable(L"PATH");
    wchar_t before[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryW(current.c_str()));
    SetEnvironmentVariableW(L"PATH", (onPath + L";" + path).c_str());
    RemoveSettings();
    bool loaded = LoadPlugin();
    SetEnvironmentVariableW(L"PATH", path.c_str());
    SetCurrentDirectoryW(before);
    ASSERT_TRUE(loaded);

    EXPECT_EQ(GetEnvironmentVariableW(kLoadedVariable, nullptr, 0), 0u) << "the planted library was loaded";
    HMODULE library = GetModuleHandleW(L"unzip32.dll");
    ASSERT_NE(library, nullptr) << "the library in Plugins\\rux is still found";
    wchar_t file[MAX_PATH] = L"";
    GetModuleFileNameW(library, file, MAX_PATH);
    EXPECT_EQ(lstrcmpiW(file, (ExeFolder() + L"\\Plugins\\rux\\unzip32.dll").c_str()), 0) << file;
}

}  // namespace
