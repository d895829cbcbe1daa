// Binding a loaded module's entries by name into a table of function pointers.
#pragma once
#include <windows.h>
#include <stddef.h>

// Looks each of the count names up in module and stores it at the same position
// of entries; an entry stays null where the module lacks it.
void BindModuleEntries(HMODULE module, const char *const *names, size_t count, FARPROC *entries);

// A table struct of function pointers, filled in the order of its names.
template <typename Table, size_t Count>
void BindModuleTable(HMODULE module, const char *const (&names)[Count], Table *table)
{
    static_assert(sizeof(Table) == Count * sizeof(FARPROC), "one name per entry of the table");
    BindModuleEntries(module, names, Count, reinterpret_cast<FARPROC *>(table));
}
