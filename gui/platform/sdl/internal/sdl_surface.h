#pragma once
#include "gui/paint/cairo_ptr.h"

struct SDL_Surface;

namespace vostrel {

// How window surfaces are backed on the running video driver; internal to
// the SDL platform.

/// Whether SDL runs on its Wayland driver.
bool SdlOnWayland();

/// Called once the video driver is up, before any window surface exists.
/// X11 (and the offscreen drivers) have a framebuffer of SDL's own in plain
/// memory; the hint set before start-up keeps SDL from putting OpenGL behind
/// it. SDL 2's Wayland driver has none: it only emulates one with a
/// renderer's streaming texture, which that hint forbids, so on Wayland it
/// is allowed, with the cheapest renderer there.
void PrepareWindowSurfaces();

/// A cairo image to draw a window surface's pixels into: the surface's own
/// memory where cairo can draw into it (`shared` then says so), else a
/// buffer of its own that ConvertIntoSurface copies over.
TCairoSurface ImageForSurface(SDL_Surface* surface, bool& shared);

/// Copies a part of a cairo RGB24 image, in device pixels, into the same
/// place of an SDL surface of another pixel format (a window surface cairo
/// cannot draw into directly).
void ConvertIntoSurface(cairo_surface_t* image, SDL_Surface* surface, int left, int top, int width, int height);

}  // namespace vostrel
