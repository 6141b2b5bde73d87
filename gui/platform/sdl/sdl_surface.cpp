/*
 * Bridges SDL window surfaces and cairo images: it detects the Wayland driver, sets the
 * framebuffer hint before surfaces are made, and either wraps a surface's pixels as a cairo image
 * in place or leaves the caller a separate RGB24 image whose rectangles are converted into the
 * surface.
 */
#include "gui/platform/sdl/internal/sdl_surface.h"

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

TCairoSurface ImageForSurface(SDL_Surface* s, bool& shared) {
    const Uint32 format = s->format->format;
    // Sharing needs a 32-bit format cairo can read in place, pixels reachable without locking, and
    // a pitch in whole pixels. When it is not shared, the caller must copy drawn areas with
    // ConvertIntoSurface.
    shared = (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && !SDL_MUSTLOCK(s) &&
             s->pitch % 4 == 0;
    if (!shared) return TCairoSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, s->w, s->h));
    return TCairoSurface(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(s->pixels), format == SDL_PIXELFORMAT_ARGB8888 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
        s->w, s->h, s->pitch));
}

void ConvertIntoSurface(cairo_surface_t* image, SDL_Surface* surface, int left, int top, int width, int height) {
    const int stride = cairo_image_surface_get_stride(image);
    // The image has 4 bytes per pixel: left 3, top 2 and stride 4096 start the copy 8204 bytes in.
    const unsigned char* src = cairo_image_surface_get_data(image) + top * stride + left * 4;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // The destination offset uses the surface's own bytes per pixel, which can differ from the
    // image's; SDL_ConvertPixels then changes the format row by row.
    auto* dst = static_cast<unsigned char*>(surface->pixels) + top * surface->pitch +
                left * surface->format->BytesPerPixel;
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, src, stride, surface->format->format, dst,
                      surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace vostrel
