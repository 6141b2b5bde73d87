// What the SDL window asks of the window manager beyond SDL (the window
// menu, lowering, a move by touch), and the fingers on it.
#include "gui/platform/sdl/internal/sdl_window_manager.h"

#include "gui/form/internal/form_internal.h"
#include "gui/platform/backend.h"
#include "gui/platform/sdl/internal/sdl_surface.h"
#include "gui/platform/sdl/internal/sdl_window.h"

namespace vostrel {

bool SdlShowWindowMenu(SDL_Window* window, const IWindowHandle& handle, double unitsPerLogical, TPointF client) {
    if (SdlOnWayland())
        return WaylandShowWindowMenu(window, int(client.X * unitsPerLogical), int(client.Y * unitsPerLogical));
    const TWindowPos origin = handle.ScreenOrigin();
    const double scale = handle.Scale();
    return X11ShowWindowMenu(window, origin.X + int(client.X * scale), origin.Y + int(client.Y * scale));
}

bool SdlLowerWindow(SDL_Window* window) { return !SdlOnWayland() && X11LowerWindow(window); }

bool TSdlWindow::ShowWindowMenu(TPointF client) { return SdlShowWindowMenu(fWindow, *this, UnitsPerLogical(), client); }

bool TSdlWindow::Lower() { return SdlLowerWindow(fWindow); }

bool TSdlWindow::BeginTouchMove() { return SdlOnWayland() && WaylandBeginTouchMove(fWindow); }

// SDL gives a finger's place as a fraction of the window it is on (the
// window or one of its popups).
void TSdlWindow::Finger(const SDL_TouchFingerEvent& e) {
    SDL_Window* on = SDL_GetWindowFromID(e.windowID);
    if (!on) on = fWindow;
    int w = 0, h = 0;
    SDL_GetWindowSize(on, &w, &h);
    const TPointF p = EventPointer(SDL_GetWindowID(on), int(e.x * float(w)), int(e.y * float(h)));
    const auto id = static_cast<int64_t>(e.fingerId);
    if (e.type == SDL_FINGERDOWN)
        TFormDriver::TouchDown(fForm, id, p.X, p.Y);
    else if (e.type == SDL_FINGERMOTION)
        TFormDriver::TouchMove(fForm, id, p.X, p.Y);
    else
        TFormDriver::TouchUp(fForm, id, p.X, p.Y);
}

}  // namespace vostrel
