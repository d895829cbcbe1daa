#include "tests/support/program_folder.h"

#include <windows.h>
#include <shlwapi.h>

std::wstring ExeFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    PathRemoveFileSpecW(path);
    return path;
}
