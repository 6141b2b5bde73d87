#pragma once
// Puts what TSdlHost drew over a host's frame: only the rectangles that
// changed go to the GPU, and the whole image is drawn over the frame with
// its alpha, so the host's content shows wherever the library drew nothing.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "gui/platform/sdl/sdl_host.h"

namespace vostrel {

/// The library's image as an SDL_Texture of an SDL_Renderer's.
class THostTexture {
public:
    /// A texture of renderer's, made on the first Upload; renderer must
    /// outlive this.
    explicit THostTexture(SDL_Renderer* renderer) : fRenderer(renderer) {}
    ~THostTexture();
    THostTexture(const THostTexture&) = delete;
    THostTexture& operator=(const THostTexture&) = delete;

    /// Copies the rectangles Draw answered from the image into the
    /// texture; the whole image when the texture is made anew (the first
    /// time, or when the window's size changed). False when the renderer
    /// cannot make the texture.
    bool Upload(const THostImage& image, const std::vector<THostRect>& rects);
    /// Draws the texture's covered part (THostImage::Covered, as last
    /// uploaded) over the renderer's target, blended by its alpha.
    void Draw();
    /// The texture (null before the first Upload).
    SDL_Texture* Texture() const { return fTexture; }
    /// Whether the renderer blends premultiplied alpha itself; where it
    /// cannot, the pixels are made straight on the way up.
    bool Premultiplied() const { return fPremultiplied; }

private:
    bool Make(int width, int height);
    void Copy(const THostImage& image, const THostRect& rect);

    SDL_Renderer* fRenderer;
    SDL_Texture* fTexture = nullptr;
    int fWidth = 0, fHeight = 0;
    THostRect fCovered;
    bool fPremultiplied = true;
    std::vector<uint32_t> fScratch;
};

/// The library's image as an OpenGL texture of the current context
/// (OpenGL 2.1 or OpenGL ES 2; functions through SDL_GL_GetProcAddress,
/// no loader library). Make, use and free it with the host's context current.
class THostGlTexture {
public:
    /// Loads what it needs; Ready() tells whether the context has it all.
    THostGlTexture();
    ~THostGlTexture();
    THostGlTexture(const THostGlTexture&) = delete;
    THostGlTexture& operator=(const THostGlTexture&) = delete;

    /// Whether the functions were found and the shaders built.
    bool Ready() const { return fProgram != 0; }
    /// Copies the rectangles Draw answered from the image into the texture;
    /// the whole image when the texture is made anew.
    void Upload(const THostImage& image, const std::vector<THostRect>& rects);
    /// Draws the texture's covered part (THostImage::Covered, as last
    /// uploaded) where it lies in the viewport, premultiplied alpha
    /// blended; the GL state it touches is put back as it was.
    void Draw();
    /// The texture's name (0 before the first Upload).
    unsigned Texture() const { return fTexture; }

private:
    struct TGl;
    void Copy(const THostImage& image, const THostRect& rect);

    TGl* fGl = nullptr;
    unsigned fProgram = 0;
    unsigned fTexture = 0;
    int fWidth = 0, fHeight = 0;
    THostRect fCovered;
    int fPosition = -1, fTexCoord = -1, fSampler = -1;
    std::vector<uint32_t> fScratch;
};

}  // namespace vostrel
