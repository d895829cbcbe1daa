// A library named unzip32.dll that only records that it was loaded, for the
// case that plants it where no search for the real one may look.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) SetEnvironmentVariableW(L"VARNU_PLANTED_UNZIP_LOADED", L"1");
    return TRUE;
}
