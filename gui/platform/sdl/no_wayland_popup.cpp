// Built without the Wayland client library: no popups there.
#include "gui/platform/sdl/internal/popup_surface.h"

namespace vostrel {

std::unique_ptr<IPopupSurface> CreateWaylandPopup(SDL_Window*, TPopupInput) { return nullptr; }

}  // namespace vostrel

// Nor the window menu or a move by touch there.
#include "gui/platform/sdl/internal/sdl_window_manager.h"

namespace vostrel {

bool WaylandShowWindowMenu(SDL_Window*, int, int) { return false; }
bool WaylandBeginTouchMove(SDL_Window*) { return false; }
std::shared_ptr<void> WaylandInputSerials(SDL_Window*) { return nullptr; }

}  // namespace vostrel
