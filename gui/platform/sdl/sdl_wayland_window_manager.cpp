// The window menu and a move by touch on Wayland (sdl_window_manager.h),
// on SDL's toplevel with the seat and serials of the popups' link.
#include <SDL.h>
#include <SDL_syswm.h>
#include <wayland-client.h>

#include "gui/platform/sdl/internal/sdl_window_manager.h"
#include "gui/platform/sdl/internal/wayland_popup_link.h"
#include "xdg-shell-client-protocol.h"

namespace vostrel {

namespace {

struct TToplevel {
    xdg_toplevel* toplevel = nullptr;
    std::shared_ptr<TWaylandPopupLink> link;
};

// SDL draws no decorations of its own here (libdecor's frame has no toplevel to reach).
TToplevel ToplevelOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return {};
    if (!info.info.wl.xdg_toplevel) return {};
    auto link = TWaylandPopupLink::For(info.info.wl.display);
    if (!link || !link->Seat()) return {};
    return {info.info.wl.xdg_toplevel, std::move(link)};
}

}  // namespace

bool WaylandShowWindowMenu(SDL_Window* window, int x, int y) {
    const TToplevel t = ToplevelOf(window);
    if (!t.toplevel || !t.link->InputSerial()) return false;
    xdg_toplevel_show_window_menu(t.toplevel, t.link->Seat(), t.link->InputSerial(), x, y);
    wl_display_flush(t.link->Display());
    return true;
}

bool WaylandBeginTouchMove(SDL_Window* window) {
    const TToplevel t = ToplevelOf(window);
    if (!t.toplevel || !t.link->TouchHeld()) return false;
    xdg_toplevel_move(t.toplevel, t.link->Seat(), t.link->TouchSerial());
    wl_display_flush(t.link->Display());
    return true;
}

std::shared_ptr<void> WaylandInputSerials(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
    return TWaylandPopupLink::For(info.info.wl.display);
}

}  // namespace vostrel
