#include "gui/platform/sdl/internal/sdl_texture_surface.h"

#include <string>

#include "gui/platform/sdl/sdl_platform.h"

namespace vostrel {

namespace {

bool HintSaysNo(const char* hint) { return hint && (!SDL_strcmp(hint, "0") || !SDL_strcasecmp(hint, "false")); }

// SDL_FRAMEBUFFER_ACCELERATION is the user's word on what may back a window
// surface, and is taken as SDL takes it for its own: "0" or "false" allows
// no renderer, a driver's name asks for that one, anything else for the
// first accelerated one. The software renderer draws into a window surface,
// which is what SDL lacks here, so it is never asked for.
int RenderDriverIndex(const char* hint) {
    if (!hint || !SDL_strcmp(hint, "1") || !SDL_strcasecmp(hint, "true")) return -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && !SDL_strcasecmp(info.name, hint) &&
            SDL_strcasecmp(info.name, "software"))
            return i;
    }
    return -1;
}

}  // namespace

TSdlTextureSurface::TSdlTextureSurface(SDL_Window* window) {
    const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (HintSaysNo(hint))
        throw ESdlError("no window surface: SDL_FRAMEBUFFER_ACCELERATION forbids a renderer, the only kind this "
                        "video driver has");
    // No vsync: presenting must not wait for the compositor's next frame.
    fRenderer = SDL_CreateRenderer(window, RenderDriverIndex(hint), SDL_RENDERER_ACCELERATED);
    if (!fRenderer) throw ESdlError(std::string("no window surface: no renderer for the window: ") + SDL_GetError());
}

TSdlTextureSurface::~TSdlTextureSurface() {
    if (fTexture) SDL_DestroyTexture(fTexture);
    SDL_DestroyRenderer(fRenderer);
}

TWindowPos TSdlTextureSurface::PixelSize() const {
    TWindowPos size;
    if (SDL_GetRendererOutputSize(fRenderer, &size.X, &size.Y) != 0) return {};
    return size;
}

bool TSdlTextureSurface::Resize(int width, int height) {
    if (fTexture) SDL_DestroyTexture(fTexture);
    // cairo's RGB24 is SDL's RGB888: the rows are uploaded as they are.
    fTexture = SDL_CreateTexture(fRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (fTexture) SDL_SetTextureBlendMode(fTexture, SDL_BLENDMODE_NONE);
    return fTexture != nullptr;
}

void TSdlTextureSurface::Present(const unsigned char* pixels, int stride, const SDL_Rect& rect) {
    if (!fTexture) return;
    if (rect.w > 0 && rect.h > 0)
        SDL_UpdateTexture(fTexture, &rect, pixels + size_t(rect.y) * size_t(stride) + size_t(rect.x) * 4, stride);
    // The renderer's buffers are swapped, not kept: the whole texture is
    // drawn each time.
    SDL_RenderCopy(fRenderer, fTexture, nullptr, nullptr);
    SDL_RenderPresent(fRenderer);
}

}  // namespace vostrel
