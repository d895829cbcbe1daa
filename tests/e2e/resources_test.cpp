// The version and menu resources as Windows reads them back from the DLL.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

// What Explorer's properties and the about box show, in Japanese and Unicode under any code page.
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
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00000006u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00000006u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);

    WORD *translation = nullptr;
    ASSERT_TRUE(
        VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation), &length));
    ASSERT_EQ(length, 4u) << "one translation";
    EXPECT_EQ(translation[0], 0x0411) << "Japanese";
    EXPECT_EQ(translation[1], 1200) << "Unicode";

    struct {
        const wchar_t *name, *value;
    } strings[] = {
        {L"FileDescription", L"varnuバー（アルバムアート表示バンド）"},
        {L"ProductName", L"varnuバー"},
        {L"FileVersion", L"0.6.0.0"},
        {L"ProductVersion", L"0.6.0.0"},
        {L"LegalCopyright", L"Copyright (c) 2026 the tb_varnu developers"},
        {L"OriginalFilename", L"tb_varnu.dll"},
        {L"Comments",
         L"再生中の曲のアルバムアート、曲名などのテキスト、音量とシークバーをプレイヤーのツールバーに表示する"
         L"バンドプラグインです。"},
    };
    for (const auto &s : strings) {
        std::wstring key = std::wstring(L"\\StringFileInfo\\041104B0\\") + s.name;
        wchar_t *value = nullptr;
        ASSERT_TRUE(VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void **>(&value), &length)) << s.name;
        EXPECT_STREQ(value, s.value);
        std::wstring codePage932 = std::wstring(L"\\StringFileInfo\\041103A4\\") + s.name;
        EXPECT_FALSE(VerQueryValueW(info.data(), codePage932.c_str(), reinterpret_cast<void **>(&value), &length))
            << s.name << " in a code page 932 table too";
    }
}

// One menu level as text: "text=id" items, "-" separators, "text{...}" pop-ups.
std::wstring DescribeMenu(HMENU menu)
{
    std::wstring text;
    std::vector<ShownMenuItem> items = ReadMenuItems(menu);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) text += L",";
        if (items[i].separator)
            text += L"-";
        else if (items[i].subMenu)
            text += items[i].text + L"{" + DescribeMenu(items[i].subMenu) + L"}";
        else
            text += items[i].text + L"=" + std::to_wstring(items[i].id);
    }
    return text;
}

TEST(Resources, ContextMenu)
{
    HMODULE module = LoadLibraryExW(PluginPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HMENU menu = LoadMenuW(module, MAKEINTRESOURCEW(101));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(DescribeMenu(menu),
              L"dummy{varnuバーのサイズ{小さい=40301,標準=40302,大きい=40303,-,大きくする=40310,小さくする=40311},-,"
              L"アルバムアート{アルバムアートを表示する=40304,-,タグ埋め込みのアルバムアートを表示する=40305,"
              L"書庫ファイル再生時、書庫ファイル内のアルバムアートを表示する=40306},-,"
              L"ボリュームバー=40307,シークバー=40308,-,バージョン情報...=40312}");
    DestroyMenu(menu);
    FreeLibrary(module);
}

}  // namespace
