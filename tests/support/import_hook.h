// A module's import of a system function replaced by a function of the test's,
// as the loader bound it: how a case watches or holds what the plug-in asks of
// the system, without a seam in the plug-in itself.
#pragma once
#include <windows.h>

// Puts replacement in module's import table in the place of function, imported
// by name from dll (its name compared without case); answers what stood there,
// or null when module imports no such function.
FARPROC ReplaceImport(HMODULE module, const char *dll, const char *function, FARPROC replacement);
