#pragma once
// Requests to the window manager that SDL does not make: its window menu,
// lowering, a move by touch. Internal to the SDL platform; each answers
// false where its window system cannot (or the program was built without it).
#include <cstdint>
#include <memory>

#include "gui/core/geometry.h"

struct SDL_Window;
struct wl_display;

namespace vostrel {

class IWindowHandle;

/// The desktop's window menu for a window at a client point (logical
/// pixels), on X11 or Wayland; handle is the form's side of the window.
bool SdlShowWindowMenu(SDL_Window* window, const IWindowHandle& handle, double unitsPerLogical, TPointF client);
/// Puts the window below the others where the window system can (X11).
bool SdlLowerWindow(SDL_Window* window);

/// X11: the window manager's window menu at a place on the screen (device
/// pixels), through _GTK_SHOW_WINDOW_MENU, where the manager lists that in
/// _NET_SUPPORTED.
bool X11ShowWindowMenu(SDL_Window* window, int xRoot, int yRoot);
/// X11: below the other windows (a restack the window manager carries out).
bool X11LowerWindow(SDL_Window* window);

/// Wayland: xdg_toplevel.show_window_menu at a point of the surface (the
/// compositor's units), for the last press, key or touch the client had.
bool WaylandShowWindowMenu(SDL_Window* window, int x, int y);
/// Wayland: xdg_toplevel.move for the finger held down now.
bool WaylandBeginTouchMove(SDL_Window* window);
/// Wayland: what notes the serials these name, kept from the window's
/// making on so that the first press is known; null elsewhere.
std::shared_ptr<void> WaylandInputSerials(SDL_Window* window);

}  // namespace vostrel
