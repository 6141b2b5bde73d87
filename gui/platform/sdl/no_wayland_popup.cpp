// Built without the Wayland client library: no popups there.
#include "gui/platform/sdl/popup_surface.h"

namespace vostrel {

std::unique_ptr<IPopupSurface> CreateWaylandPopup(SDL_Window*, TPopupInput) { return nullptr; }

}  // namespace vostrel
