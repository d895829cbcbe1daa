#include "link/host_query.h"

LRESULT HostQuery(HWND host, WPARAM code, LPARAM arg)
{
    return SendMessageW(host, kHostQueryMessage, code, arg);
}

HWND HostWindowQuery(HWND host, LPARAM windowCode)
{
    return reinterpret_cast<HWND>(HostQuery(host, kQueryWindow, windowCode));
}

// Made once: a new window for every query cost the host's thread milliseconds.
static HWND TextCarrier;

void CreateTextCarrier()
{
    if (!TextCarrier)
        TextCarrier = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}

void DestroyTextCarrier()
{
    if (TextCarrier) DestroyWindow(TextCarrier);
    TextCarrier = nullptr;
}

void HostTextQuery(HWND host, WPARAM id, wchar_t *buffer, int capacity)
{
    buffer[0] = L'\0';
    if (!TextCarrier) return;
    // A host that sets no text must not leave the previous query's answer behind.
    SetWindowTextW(TextCarrier, L"");
    SendMessageW(host, kHostServiceMessage, id, reinterpret_cast<LPARAM>(TextCarrier));
    GetWindowTextW(TextCarrier, buffer, capacity);
}

HostStreamQueryTable *HostStreamQuery(HWND host)
{
    return reinterpret_cast<HostStreamQueryTable *>(SendMessageW(host, kHostServiceMessage, kServiceStreamQuery, 0));
}
