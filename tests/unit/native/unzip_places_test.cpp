// unzip32.dll is looked for only by full paths, in a fixed order, never by a bare name.
#include "art/zip/unzip_places.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::wstring> Paths(const UnzipFolders &folders)
{
    UnzipPath paths[kUnzipPlaceCount];
    int count = ListUnzipPaths(folders, paths);
    std::vector<std::wstring> listed;
    for (int i = 0; i < count; ++i) listed.push_back(paths[i].text);
    return listed;
}

TEST(UnzipPlaces, PlayerSystemWindowsThenThePlayersRuxFolder)
{
    UnzipFolders folders = {L"C:\\Player", L"C:\\Windows\\system32", L"C:\\Windows"};
    std::vector<std::wstring> expected = {L"C:\\Player\\unzip32.dll", L"C:\\Windows\\system32\\unzip32.dll",
                                          L"C:\\Windows\\unzip32.dll", L"C:\\Player\\Plugins\\rux\\unzip32.dll"};
    EXPECT_EQ(Paths(folders), expected);
}

TEST(UnzipPlaces, AFolderThatIsNotFullyQualifiedGivesNoPlace)
{
    const wchar_t *refused[] = {L"", L"Player", L".\\Player", L"\\Player", L"C:Player", L"C:", L"\\\\", L"1:\\x"};
    for (const wchar_t *folder : refused) {
        UnzipFolders folders = {folder, folder, folder};
        EXPECT_TRUE(Paths(folders).empty()) << "folder \"" << folder << "\"";
    }
    UnzipFolders someUnknown = {nullptr, L"\\\\server\\share\\sys", nullptr};
    EXPECT_EQ(Paths(someUnknown), std::vector<std::wstring>{L"\\\\server\\share\\sys\\unzip32.dll"});
}

TEST(UnzipPlaces, ARootFolderTakesNoSecondBackslash)
{
    UnzipFolders folders = {L"D:\\", nullptr, nullptr};
    std::vector<std::wstring> expected = {L"D:\\unzip32.dll", L"D:\\Plugins\\rux\\unzip32.dll"};
    EXPECT_EQ(Paths(folders), expected);
}

// The longest folder Windows gives still has room for the deepest place; one longer has none.
TEST(UnzipPlaces, APathPastTheCapacityIsLeftOut)
{
    const size_t kMaxPath = 260;
    std::wstring longest = L"C:\\" + std::wstring(kMaxPath - 4, L'a');
    UnzipFolders fits = {longest.c_str(), nullptr, nullptr};
    std::vector<std::wstring> paths = Paths(fits);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1], longest + L"\\Plugins\\rux\\unzip32.dll");

    std::wstring tooLong = L"C:\\" + std::wstring(kUnzipPathCapacity, L'a');
    UnzipFolders over = {tooLong.c_str(), nullptr, nullptr};
    EXPECT_TRUE(Paths(over).empty());
    std::wstring edge = L"C:\\" + std::wstring(kUnzipPathCapacity - 3 - 13, L'a');  // "\unzip32.dll" and the NUL
    UnzipFolders atEdge = {edge.c_str(), nullptr, nullptr};
    EXPECT_EQ(Paths(atEdge).size(), 1u) << "the short place fits, the rux one does not";
    std::wstring pastEdge = edge + L"a";
    UnzipFolders overEdge = {pastEdge.c_str(), nullptr, nullptr};
    EXPECT_TRUE(Paths(overEdge).empty());
}

}  // namespace
