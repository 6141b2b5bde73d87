#pragma once
// A popup made of an SDL popup-menu window: on X11 an override-redirect
// window, placed on the screen by the program, stacked above the others
// and never given the keyboard. Internal to the SDL platform.
#include <SDL.h>

#include "gui/paint/cairo_ptr.h"
#include "gui/platform/sdl/internal/popup_surface.h"

namespace vostrel {

/// A popup made of an SDL popup-menu window: on X11 an override-redirect
/// window, placed on the screen by the program and never given the keyboard.
class TSdlWindowPopup : public IPopupSurface {
public:
    /// A popup of the window owner; it shows once placed.
    explicit TSdlWindowPopup(SDL_Window* owner) : fOwner(owner) {}
    ~TSdlWindowPopup() override;
    TSdlWindowPopup(const TSdlWindowPopup&) = delete;
    TSdlWindowPopup& operator=(const TSdlWindowPopup&) = delete;

    bool Place(const TRectF& area, double scale, IPopupSurface* parent) override;
    cairo_surface_t* Image() override { return fImage.get(); }
    void Present(const TPixelRect& drawn) override;
    uint32_t SdlWindowId() const override { return fWindow ? SDL_GetWindowID(fWindow) : 0; }

private:
    bool BindImage();

    SDL_Window* fOwner;
    SDL_Window* fWindow = nullptr;
    SDL_Surface* fSurface = nullptr;
    /// Wraps the window surface's pixels where the formats match, else a
    /// buffer of its own that Present converts.
    TCairoSurface fImage;
    bool fImageIsSurface = false;
};

}  // namespace vostrel
