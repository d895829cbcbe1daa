// Where the running test program lies.
#pragma once
#include <string>

// The program's folder, without a trailing backslash.
std::wstring ExeFolder();
