/*
 * Loads plug-in DLLs, puts their bands into the rebar and carries the host's events to them. A
 * plug-in is asked for its event procedure and started with a band structure to fill; it joins the
 * list only when it answers nonzero. Ending it sends the end event, removes its band, and then
 * either frees the DLL or holds it in endedModules until HostFreeEndedPlugins.
 */
#include "host/host_plugins.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "host/host.h"

struct LoadedPlugin {
    HMODULE module;
    TBPluginEventProc proc;
    UINT bandId;
};

static const UINT kFirstBandId = 1000;

static std::vector<LoadedPlugin> plugins;
static std::vector<HMODULE> endedModules;

static INT_PTR SendEvent(const LoadedPlugin &plugin, UINT event, INT_PTR value)
{
    int out = 0;
    return plugin.proc(HostMainWindow(), event, value, &out);
}

void HostSendEventToAll(UINT event, INT_PTR value)
{
    for (const LoadedPlugin &plugin : plugins) SendEvent(plugin, event, value);
}

static TBPluginEventProc FindPluginProc(HMODULE module)
{
    GetTBPluginInfoProc getInfo =
        reinterpret_cast<GetTBPluginInfoProc>(reinterpret_cast<void *>(GetProcAddress(module, kPluginInfoExport)));
    if (!getInfo) return nullptr;
    const TBPluginInfo *info = getInfo();
    return info ? info->proc : nullptr;
}

bool HostLoadPlugin(const wchar_t *dllPath)
{
    HWND rebar = HostRebar();
    if (!rebar) return false;
    HMODULE module = LoadLibraryW(dllPath);
    if (!module) return false;
    // The id is 1000 plus the number of plug-ins already listed: 1000, then 1001. A refused
    // plug-in uses up no id.
    LoadedPlugin plugin = {module, FindPluginProc(module), kFirstBandId + UINT(plugins.size())};
    REBARBANDINFOW band = {};
    band.cbSize = kBandInfoSize;
    // If the plug-in leaves this at -1, RB_INSERTBANDW adds the band at the end.
    int index = -1;
    // A refused plug-in has no band and no list entry yet, so freeing its DLL is all the cleanup
    // needed.
    if (!plugin.proc || !plugin.proc(HostMainWindow(), kEventStart, reinterpret_cast<INT_PTR>(&band), &index)) {
        FreeLibrary(module);
        return false;
    }
    // Set after the plug-in has filled the structure, so the host's id wins; HostUnloadPlugins
    // finds the band by it.
    band.fMask |= RBBIM_ID;
    band.wID = plugin.bandId;
    SendMessageW(rebar, RB_INSERTBANDW, WPARAM(index), reinterpret_cast<LPARAM>(&band));
    // Listed before the next event, so that HostBandId already answers if it is called meanwhile.
    plugins.push_back(plugin);
    SendEvent(plugin, kEventBandId, plugin.bandId);
    return true;
}

int HostLoadPlugins(const wchar_t *folder)
{
    std::wstring pattern = std::wstring(folder) + L"\\tb_*.dll";
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (HostLoadPlugin((std::wstring(folder) + L"\\" + found.cFileName).c_str())) count++;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
}

void HostSaveLayout()
{
    HostSendEventToAll(kEventSaveBand, 0);
}

void HostUnloadPlugins(bool freeLibraries)
{
    HWND rebar = HostRebar();
    for (const LoadedPlugin &plugin : plugins) {
        // The procedure lives in the DLL, so this event must come before FreeLibrary.
        SendEvent(plugin, kEventEnd, 0);
        // The index is looked up afresh because bands shift when one is moved or deleted; -1 means
        // the band is already gone.
        LRESULT index = SendMessageW(rebar, RB_IDTOINDEX, plugin.bandId, 0);
        if (index >= 0) SendMessageW(rebar, RB_DELETEBAND, WPARAM(index), 0);
        if (freeLibraries)
            FreeLibrary(plugin.module);
        else
            endedModules.push_back(plugin.module);
    }
    plugins.clear();
}

void HostFreeEndedPlugins()
{
    for (HMODULE module : endedModules) FreeLibrary(module);
    endedModules.clear();
}

INT_PTR HostSendPluginEvent(UINT event, INT_PTR value, int *out)
{
    if (plugins.empty()) return 0;
    return plugins.front().proc(HostMainWindow(), event, value, out);
}

UINT HostBandId()
{
    return plugins.empty() ? 0 : plugins.front().bandId;
}
