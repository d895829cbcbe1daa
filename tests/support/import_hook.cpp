#include "tests/support/import_hook.h"

static BYTE *At(HMODULE module, DWORD offset)
{
    return reinterpret_cast<BYTE *>(module) + offset;
}

static FARPROC SwapEntry(FARPROC *entry, FARPROC replacement)
{
    DWORD protection = 0;
    if (!VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection)) return nullptr;
    FARPROC previous = *entry;
    *entry = replacement;
    VirtualProtect(entry, sizeof *entry, protection, &protection);
    return previous;
}

FARPROC ReplaceImport(HMODULE module, const char *dll, const char *function, FARPROC replacement)
{
    auto *dos = reinterpret_cast<IMAGE_DOS_HEADER *>(module);
    auto *nt = reinterpret_cast<IMAGE_NT_HEADERS *>(At(module, dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY &imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress) return nullptr;
    for (auto *descriptor = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(At(module, imports.VirtualAddress));
         descriptor->Name; ++descriptor) {
        if (lstrcmpiA(reinterpret_cast<const char *>(At(module, descriptor->Name)), dll) != 0) continue;
        auto *names = reinterpret_cast<IMAGE_THUNK_DATA *>(At(module, descriptor->OriginalFirstThunk));
        auto *entries = reinterpret_cast<FARPROC *>(At(module, descriptor->FirstThunk));
        for (; names->u1.AddressOfData; ++names, ++entries) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            auto *byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME *>(At(module, DWORD(names->u1.AddressOfData)));
            if (lstrcmpA(reinterpret_cast<const char *>(byName->Name), function) == 0)
                return SwapEntry(entries, replacement);
        }
    }
    return nullptr;
}
