#pragma once
// The window surface on SDL's Wayland driver: a streaming texture with the
// window's pixels, shown by a renderer of the window's own. SDL 2.26 has no
// framebuffer there and emulates one the same way, but sizes its texture in
// the compositor's units and stretches it onto the window's pixels: a frame
// drawn at output scale 2 came out enlarged twice more, and blurred.
// Internal to the SDL platform.
#include <SDL.h>

#include "gui/platform/backend.h"

namespace vostrel {

/// The window surface on SDL's Wayland driver: a streaming texture with the
/// window's pixels, shown by a renderer of the window's own.
class TSdlTextureSurface {
public:
    /// Throws ESdlError ("no window surface: ...") when the window can have
    /// no renderer, or SDL_FRAMEBUFFER_ACCELERATION forbids one.
    explicit TSdlTextureSurface(SDL_Window* window);
    ~TSdlTextureSurface();
    TSdlTextureSurface(const TSdlTextureSurface&) = delete;
    TSdlTextureSurface& operator=(const TSdlTextureSurface&) = delete;

    /// The window's size in pixels, as the renderer draws it.
    TWindowPos PixelSize() const;
    /// A texture of width x height pixels from now on; a new one holds
    /// nothing. False (and no texture) when the renderer cannot make it.
    bool Resize(int width, int height);
    /// Copies `rect` of `pixels` (cairo's RGB24 rows of `stride` bytes, as
    /// large as the texture) into the texture and shows the whole texture.
    void Present(const unsigned char* pixels, int stride, const SDL_Rect& rect);

private:
    SDL_Renderer* fRenderer = nullptr;
    SDL_Texture* fTexture = nullptr;
};

}  // namespace vostrel
