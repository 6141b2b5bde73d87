#include "gui/platform/sdl/sdl_surface.h"

#include <SDL.h>
#include <cairo.h>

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

void ConvertIntoSurface(cairo_surface_t* image, SDL_Surface* surface, int left, int top, int width, int height) {
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* src = cairo_image_surface_get_data(image) + top * stride + left * 4;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    auto* dst = static_cast<unsigned char*>(surface->pixels) + top * surface->pitch +
                left * surface->format->BytesPerPixel;
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, src, stride, surface->format->format, dst,
                      surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace vostrel
