// What a long run leaves behind in the process: GDI objects, windows, kernel
// handles, the process heap's bytes in use and committed memory. Wine 8 answers
// 0 for the system's own GDI, handle and memory counters, so each of those is
// also counted directly. Header only, because each benchmark program is built
// from its one source file.
#pragma once
#include <windows.h>
#include <psapi.h>

#include <tlhelp32.h>
#include <vector>

const int kMaxGdiHandleIndex = 0x10000;
// Kernel handles are multiples of 4; Wine hands out the lowest free ones.
const UINT_PTR kMaxProbedHandle = 0x10000;
const UINT_PTR kHandleStep = 4;

// Wine's GDI handles are indices into the process's handle table in the low 16
// bits, and GetObjectType accepts an index whose upper word is 0 for whatever
// object lives there, so probing every index counts the live objects (stock
// objects and DCs included).
inline int LiveGdiObjectsByScan()
{
    int live = 0;
    for (int index = 1; index < kMaxGdiHandleIndex; ++index)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(index)))) ++live;
    return live;
}

inline int OwnThreadCount()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    int threads = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++threads;
    CloseHandle(snapshot);
    return threads;
}

inline int OpenHandlesByProbe()
{
    int open = 0;
    DWORD flags = 0;
    for (UINT_PTR value = kHandleStep; value < kMaxProbedHandle; value += kHandleStep)
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++open;
    return open;
}

inline BOOL CALLBACK CountWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<int *>(count);
    return TRUE;
}

inline BOOL CALLBACK CountOwnTopLevelWindow(HWND window, LPARAM count)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId()) return TRUE;
    CountWindow(window, count);
    EnumChildWindows(window, CountWindow, count);
    return TRUE;
}

// The process's top-level windows and all their descendants.
inline int OwnWindows()
{
    int count = 0;
    EnumWindows(CountOwnTopLevelWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Room for the sizes of the process heap's busy blocks, set aside before the first
// count: counting must not allocate, or it would count its own blocks.
const size_t kMaxCountedBlocks = 1 << 18;

// Adds the sizes of heap's busy blocks to sizes (within its capacity, if given);
// answers their sum.
inline SIZE_T WalkBusyBlocks(HANDLE heap, std::vector<SIZE_T> *sizes)
{
    SIZE_T bytes = 0;
    if (!HeapLock(heap)) return bytes;
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(heap, &entry)) {
        if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
        bytes += entry.cbData;
        if (sizes && sizes->size() < sizes->capacity()) sizes->push_back(entry.cbData);
    }
    HeapUnlock(heap);
    return bytes;
}

const DWORD kMaxCountedHeaps = 64;

struct HeapInUse {
    HANDLE heap;
    SIZE_T bytes;
};

// Committed private pages, walked region by region over the address space.
inline SIZE_T CommittedPrivateBytes()
{
    SIZE_T committed = 0;
    MEMORY_BASIC_INFORMATION region;
    const BYTE *at = nullptr;
    while (VirtualQuery(at, &region, sizeof region) == sizeof region) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) committed += region.RegionSize;
        const BYTE *next = static_cast<const BYTE *>(region.BaseAddress) + region.RegionSize;
        if (next <= at) break;
        at = next;
    }
    return committed;
}

struct ProcessCounts {
    DWORD gdiReported;  // GetGuiResources
    int gdiScanned;
    int windows;
    DWORD handlesReported;  // GetProcessHandleCount
    int handlesProbed;
    SIZE_T processHeapInUse;
    std::vector<SIZE_T> processHeapBlocks;  // sizes of the busy blocks
    HeapInUse heaps[kMaxCountedHeaps];      // every heap of the process, the process heap too
    DWORD heapCount;
    SIZE_T committedPrivate;
    SIZE_T privateReported;  // GetProcessMemoryInfo's PrivateUsage
};

inline void PrepareProcessCounts(ProcessCounts *counts)
{
    counts->processHeapBlocks.reserve(kMaxCountedBlocks);
}

// Counts into a record made ready by PrepareProcessCounts.
inline void TakeProcessCounts(ProcessCounts *counts)
{
    HANDLE self = GetCurrentProcess();
    counts->gdiReported = GetGuiResources(self, GR_GDIOBJECTS);
    counts->gdiScanned = LiveGdiObjectsByScan();
    counts->windows = OwnWindows();
    GetProcessHandleCount(self, &counts->handlesReported);
    counts->handlesProbed = OpenHandlesByProbe();
    counts->processHeapBlocks.clear();
    counts->processHeapInUse = WalkBusyBlocks(GetProcessHeap(), &counts->processHeapBlocks);
    HANDLE heaps[kMaxCountedHeaps];
    counts->heapCount = GetProcessHeaps(kMaxCountedHeaps, heaps);
    if (counts->heapCount > kMaxCountedHeaps) counts->heapCount = kMaxCountedHeaps;
    for (DWORD i = 0; i < counts->heapCount; ++i)
        counts->heaps[i] = HeapInUse{
            heaps[i], heaps[i] == GetProcessHeap() ? counts->processHeapInUse : WalkBusyBlocks(heaps[i], nullptr)};
    counts->committedPrivate = CommittedPrivateBytes();
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof memory;
    counts->privateReported = 0;
    if (GetProcessMemoryInfo(self, reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&memory), sizeof memory))
        counts->privateReported = memory.PrivateUsage;
}

inline SIZE_T OtherHeapsInUse(const ProcessCounts &counts)
{
    SIZE_T bytes = 0;
    for (DWORD i = 0; i < counts.heapCount; ++i)
        if (counts.heaps[i].heap != GetProcessHeap()) bytes += counts.heaps[i].bytes;
    return bytes;
}
