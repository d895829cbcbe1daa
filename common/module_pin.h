// Keeping this DLL loaded for the rest of the process, for when something of it
// cannot be taken out before the host unloads it.
#pragma once
#include <windows.h>

void PinThisModule();
