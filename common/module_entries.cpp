/*
 * Fills entries by position, so names and entries must correspond.
 */
#include "common/module_entries.h"

void BindModuleEntries(HMODULE module, const char *const *names, size_t count, FARPROC *entries)
{
    for (size_t i = 0; i < count; ++i) entries[i] = GetProcAddress(module, names[i]);
}
