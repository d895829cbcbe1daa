// The version and menu resources as Windows reads them back from the DLL.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

// The version block is read from the file by path, so the plug-in is never loaded here. The
// pointers VerQueryValueW hands out lead into info, so that buffer has to outlive them.
TEST(Resources, VersionInformation)
{
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(PluginPath().c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(PluginPath().c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00000005u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00000005u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);

    WORD *translation = nullptr;
    ASSERT_TRUE(
        VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation), &length));
    // Language 0x0411 and code page 932, which is 0x03A4, together spell the 041103A4 in the
    // string keys below; changing one means changing the other.
    EXPECT_EQ(translation[0], 0x0411);
    EXPECT_EQ(translation[1], 932);

    struct {
        const wchar_t *key, *value;
    } strings[] = {
        {L"\\StringFileInfo\\041103A4\\FileDescription", L"tb_varnu.dll"},
        {L"\\StringFileInfo\\041103A4\\FileVersion", L"0.5.0.0"},
        {L"\\StringFileInfo\\041103A4\\ProductVersion", L"0.5.0.0"},
    };
    for (const auto &s : strings) {
        wchar_t *value = nullptr;
        ASSERT_TRUE(VerQueryValueW(info.data(), s.key, reinterpret_cast<void **>(&value), &length)) << s.key;
        EXPECT_STREQ(value, s.value);
    }
}

// One menu level as text: "text=id" items, "-" separators, "text{...}" pop-ups.
std::wstring DescribeMenu(HMENU menu)
{
    std::wstring text;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (i) text += L",";
        MENUITEMINFOW item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
        // TRUE makes i a position; separators and pop-ups could not be told apart by identifier.
        GetMenuItemInfoW(menu, i, TRUE, &item);
        if (item.fType & MFT_SEPARATOR) {
            text += L"-";
            continue;
        }
        wchar_t label[128] = L"";
        GetMenuStringW(menu, i, label, 128, MF_BYPOSITION);
        text += label;
        if (item.hSubMenu)
            text += L"{" + DescribeMenu(item.hSubMenu) + L"}";
        else
            text += L"=" + std::to_wstring(item.wID);
    }
    return text;
}

TEST(Resources, ContextMenu)
{
    // Mapping the DLL as data gives access to its resources without running its entry point.
    HMODULE module = LoadLibraryExW(PluginPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HMENU menu = LoadMenuW(module, MAKEINTRESOURCEW(101));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(DescribeMenu(menu),
              L"dummy{varnuバーのサイズ{小さい=40301,標準=40302,大きい=40303,-,大きくする=40310,小さくする=40311},-,"
              L"アルバムアート{アルバムアートを表示する=40304,-,タグ埋め込みのアルバムアートを表示する=40305,"
              L"書庫ファイル再生時、書庫ファイル内のアルバムアートを表示する=40306},-,"
              L"ボリュームバー=40307,シークバー=40308}");
    // The menu belongs to no window, so it must be destroyed here; its pop-ups go with it.
    DestroyMenu(menu);
    FreeLibrary(module);
}

}  // namespace
