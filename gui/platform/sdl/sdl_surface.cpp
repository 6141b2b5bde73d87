#include "gui/platform/sdl/sdl_surface.h"

#include <SDL.h>

#include <cstring>

namespace vostrel {

bool SdlOnWayland() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && !std::strcmp(driver, "wayland");
}

void PrepareWindowSurfaces() {
    // A user's own SDL_FRAMEBUFFER_ACCELERATION still wins: SDL lets the
    // environment override hints set at normal priority.
    if (SdlOnWayland()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "opengles2");
}

}  // namespace vostrel
