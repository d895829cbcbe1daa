#include "art/art_view.h"

#include <commctrl.h>

#include <new>
#include <utility>

#include "art/art_view_rendering.h"
#include "common/win32_scope.h"
#include "link/plugin_state.h"
#include "resources/resource_ids.h"

const DWORD kArtViewStyle = WS_CHILD | WS_VISIBLE | SS_NOTIFY;
const UINT_PTR kArtViewSubclassId = 1;

HWND ArtView;

static LRESULT CALLBACK ArtViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR stateData);

static ArtViewState *StateOf(HWND view)
{
    DWORD_PTR state = 0;
    if (!view || !GetWindowSubclass(view, ArtViewProc, kArtViewSubclassId, &state)) return nullptr;
    return reinterpret_cast<ArtViewState *>(state);
}

// The view's state goes into its subclass's reference data; without either the view stays a bare static.
static void InstallArtViewHook(HWND view, HWND bar, int debugLabel)
{
    auto *state = new (std::nothrow) ArtViewState();
    if (!state) return;
    state->view = view;
    state->bar = bar;
    state->debugLabel = debugLabel;
    if (!SetWindowSubclass(view, ArtViewProc, kArtViewSubclassId, reinterpret_cast<DWORD_PTR>(state))) delete state;
}

HWND CreateArtView(HWND frame, HINSTANCE instance, int debugLabel)
{
    ArtView = CreateWindowExW(0, L"static", L"", kArtViewStyle, 0, 0, 0, 0, frame, nullptr, instance, nullptr);
    if (ArtView) InstallArtViewHook(ArtView, GetParent(frame), debugLabel);
    return ArtView;
}

unsigned SetArtViewPicture(HWND view, ArtPicture &&picture)
{
    ArtViewState *state = StateOf(view);
    if (!state) return 0;
    state->picture = std::move(picture);
    RenderNewPicture(state);
    InvalidateRect(view, nullptr, TRUE);
    return state->pictureGeneration;
}

void ClearArtViewPicture(HWND view)
{
    ArtViewState *state = StateOf(view);
    if (!state || !PictureToDecode(state->picture)) return;
    state->picture = ArtPicture();
    RenderNewPicture(state);
}

void ForgetArtViewRendering(HWND view)
{
    if (ArtViewState *state = StateOf(view)) RenderNewLook(state);
}

void RenderArtViewWithoutWorker(HWND view)
{
    if (ArtViewState *state = StateOf(view)) state->withoutWorker = true;
}

static LRESULT OnPaint(ArtViewState *state, WPARAM wParam, LPARAM lParam)
{
    {
        PaintScope paint(state->view);
        RECT client;
        GetClientRect(state->view, &client);
        PaintArtViewRendering(state, paint.dc(), client);
    }
    return DefSubclassProc(state->view, WM_PAINT, wParam, lParam);
}

static LRESULT OnLeftButtonDown(ArtViewState *state, WPARAM wParam, LPARAM lParam)
{
    if (wParam & MK_CONTROL)
        SendMessageW(state->bar, WM_COMMAND, ID_TOGGLE_MINIBAR, 0);
    else
        SendMessageW(HostWindow, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    return DefSubclassProc(state->view, WM_LBUTTONDOWN, wParam, lParam);
}

static LRESULT OnNcDestroy(ArtViewState *state, WPARAM wParam, LPARAM lParam)
{
    HWND view = state->view;
    RemoveWindowSubclass(view, ArtViewProc, kArtViewSubclassId);
    delete state;
    return DefSubclassProc(view, WM_NCDESTROY, wParam, lParam);
}

static LRESULT CALLBACK ArtViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR stateData)
{
    auto *state = reinterpret_cast<ArtViewState *>(stateData);
    switch (message) {
    case WM_PAINT:
        return OnPaint(state, wParam, lParam);
    case WM_LBUTTONDOWN:
        return OnLeftButtonDown(state, wParam, lParam);
    case WM_LBUTTONDBLCLK:
        PostMessageW(state->bar, WM_LBUTTONDBLCLK, wParam, lParam);
        return 0;
    case WM_RBUTTONUP:
        SendMessageW(state->bar, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), GetMessagePos());
        return 0;
    case kArtRenderingReady:
        TakeReadyRendering(state);
        return 0;
    case WM_DESTROY:
        ReleaseArtViewRendering(state);
        break;
    case WM_NCDESTROY:
        return OnNcDestroy(state, wParam, lParam);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
