#include "gui/platform/sdl/internal/sdl_window_place.h"

#include <SDL.h>

#include "gui/platform/sdl/internal/sdl_surface.h"

namespace vostrel {

// A move the window manager never confirms (it chose another place) stops
// counting after half a second.
bool TSdlWindowPlace::MovePending() const { return fRequested && SDL_GetTicks64() - fRequestedAt < 500; }

TWindowPos TSdlWindowPlace::Position(double k) const {
    if (MovePending()) return fPlace.asked;
    TWindowPos p;
    SDL_GetWindowPosition(fWindow, &p.X, &p.Y);
    return fPlace.Logical(p, k);
}

// X11 places windows in device pixels, as SDL reports them. A Wayland
// client never learns where it is: the client area is then its own origin.
TWindowPos TSdlWindowPlace::ScreenOrigin() const {
    if (SdlOnWayland()) return {};
    TWindowPos p;
    SDL_GetWindowPosition(fWindow, &p.X, &p.Y);
    return p;
}

void TSdlWindowPlace::SetPosition(TWindowPos pos, double k) {
    TWindowPos now;
    if (MovePending())
        now = *fRequested;
    else
        SDL_GetWindowPosition(fWindow, &now.X, &now.Y);
    const TWindowPos units = fPlace.Ask(pos, k, now);
    fRequested = units;
    fLastRequested = units;
    fRequestedAt = SDL_GetTicks64();
    SDL_SetWindowPosition(fWindow, units.X, units.Y);
}

bool TSdlWindowPlace::RecentlyMoved() const { return fRequestedAt && SDL_GetTicks64() - fRequestedAt < 1000; }

TWindowPos TSdlWindowPlace::GlobalPointer() {
    TWindowPos p;
    SDL_GetGlobalMouseState(&p.X, &p.Y);
    return p;
}

TPointF TSdlWindowPlace::ClientPointer(int x, int y, double k) const {
    if (!RecentlyMoved()) return {float(x / k), float(y / k)};
    const TWindowPos g = GlobalPointer();
    return {float((g.X - fLastRequested.X) / k), float((g.Y - fLastRequested.Y) / k)};
}

bool TSdlWindowPlace::Moved(TWindowPos pos) {
    if (fRequested && *fRequested == pos) fRequested.reset();
    const bool moved = fKnownPos && !(*fKnownPos == pos);
    fKnownPos = pos;
    return moved;
}

}  // namespace vostrel
