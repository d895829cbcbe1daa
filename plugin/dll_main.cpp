// The DLL's entry point and its one export.
#include "link/plugin_state.h"
#include "plugin/plugin_proc.h"

static TBPluginInfo PluginInfo = {0, TBPluginProc};

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        PluginModule = instance;
        // Spares the thread attach and detach calls, which DllMain ignores.
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" __declspec(dllexport) TBPluginInfo *GetTBPluginInfo()
{
    // The record is static, so the caller must not free it.
    return &PluginInfo;
}
