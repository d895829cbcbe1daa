#include "link/host_query.h"

LRESULT HostQuery(HWND host, WPARAM code, LPARAM arg)
{
    return SendMessageW(host, kHostQueryMessage, code, arg);
}

HWND HostWindowQuery(HWND host, LPARAM windowCode)
{
    return reinterpret_cast<HWND>(HostQuery(host, kQueryWindow, windowCode));
}

void HostTextQuery(HWND host, WPARAM id, wchar_t *buffer, int capacity)
{
    buffer[0] = L'\0';
    HWND carrier = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (!carrier) return;
    SendMessageW(host, kHostServiceMessage, id, reinterpret_cast<LPARAM>(carrier));
    GetWindowTextW(carrier, buffer, capacity);
    DestroyWindow(carrier);
}

HostStreamQueryTable *HostStreamQuery(HWND host)
{
    return reinterpret_cast<HostStreamQueryTable *>(SendMessageW(host, kHostServiceMessage, kServiceStreamQuery, 0));
}
