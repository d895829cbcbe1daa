// Native build only: a seam for the tests and fuzzers to make TagAlloc fail, so that
// every path that handles no memory left runs under the sanitizers.
#pragma once
#include <cstdint>

const int64_t kTagAllocNeverFails = -1;

// Lets count more allocations succeed and fails every one after them;
// kTagAllocNeverFails ends the failing.
void FailTagAllocAfter(int64_t count);
// Allocations asked for since the start of the process.
uint64_t TagAllocCount();
