#include "link/host_query.h"

#include <wchar.h>

#include "common/text_copy.h"
#include "link/plugin_state.h"

LRESULT HostQuery(HWND host, WPARAM code, LPARAM arg)
{
    return SendMessageW(host, kHostQueryMessage, code, arg);
}

HWND HostWindowQuery(HWND host, LPARAM windowCode)
{
    return reinterpret_cast<HWND>(HostQuery(host, kQueryWindow, windowCode));
}

// Longer than any text the band asks for, so that keeping the text here cuts none of it short.
const int kCarriedTextCapacity = 1024;

// Made once: a new window for every query cost the host's thread milliseconds.
static HWND TextCarrier;
static wchar_t CarriedText[kCarriedTextCapacity];

// The carrier keeps the host's text itself: a window's own text costs a round trip to the window server under Wine.
static LRESULT CALLBACK TextCarrierProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
        CopyText(CarriedText, lParam ? reinterpret_cast<const wchar_t *>(lParam) : L"", kCarriedTextCapacity);
        return TRUE;
    case WM_GETTEXT:
        if (wParam == 0) return 0;
        CopyText(reinterpret_cast<wchar_t *>(lParam), CarriedText, wParam);
        return LRESULT(wcslen(reinterpret_cast<wchar_t *>(lParam)));
    case WM_GETTEXTLENGTH:
        return LRESULT(wcslen(CarriedText));
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void CreateTextCarrier()
{
    if (TextCarrier) return;
    WNDCLASSW carrierClass = {};
    carrierClass.lpfnWndProc = TextCarrierProc;
    carrierClass.hInstance = PluginModule;
    carrierClass.lpszClassName = kTextCarrierClassName;
    RegisterClassW(&carrierClass);
    CarriedText[0] = L'\0';
    TextCarrier =
        CreateWindowExW(0, kTextCarrierClassName, L"", 0, 0, 0, 0, 0, nullptr, nullptr, PluginModule, nullptr);
}

void DestroyTextCarrier()
{
    if (TextCarrier) DestroyWindow(TextCarrier);
    TextCarrier = nullptr;
    UnregisterClassW(kTextCarrierClassName, PluginModule);
}

// Through the window's messages, not the buffer behind them: the window may be another module's copy of this class.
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
