#include "gui/platform/sdl/internal/sdl_window_popup.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "gui/platform/sdl/internal/sdl_surface.h"

namespace vostrel {

TSdlWindowPopup::~TSdlWindowPopup() {
    fImage.reset();
    if (fWindow) SDL_DestroyWindow(fWindow);
}

bool TSdlWindowPopup::Place(const TRectF& area, double scale, IPopupSurface* /*parent*/) {
    // X11 measures windows in device pixels. The area's device pixels are
    // whole (the caller rounds them), and its place is the owner's plus
    // the area's offset from the client origin.
    int ox = 0, oy = 0;
    SDL_GetWindowPosition(fOwner, &ox, &oy);
    const int x = ox + int(std::lround(area.Left * scale)), y = oy + int(std::lround(area.Top * scale));
    const int w = std::max(1, int(std::lround(area.Width() * scale)));
    const int h = std::max(1, int(std::lround(area.Height() * scale)));
    fImage.reset();
    fSurface = nullptr;
    // Made anew each time: mapped last, it lies above the window and every
    // popup before it (a cascade's is placed after its parent's), with no
    // raise, which SDL sends to the window manager as an activation.
    if (fWindow) SDL_DestroyWindow(fWindow);
    fWindow = SDL_CreateWindow(nullptr, x, y, w, h,
                               SDL_WINDOW_POPUP_MENU | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
    return fWindow && BindImage();
}

bool TSdlWindowPopup::BindImage() {
    SDL_Surface* s = SDL_GetWindowSurface(fWindow);
    if (!s) return false;
    fImage = ImageForSurface(s, fImageIsSurface);
    if (cairo_surface_status(fImage.get()) != CAIRO_STATUS_SUCCESS) {
        fImage.reset();
        return false;
    }
    fSurface = s;
    return true;
}

void TSdlWindowPopup::Present(const TPixelRect& drawn) {
    if (!fImage || drawn.IsEmpty()) return;
    if (!fImageIsSurface)
        ConvertIntoSurface(fImage.get(), fSurface, drawn.Left, drawn.Top, drawn.Width(), drawn.Height());
    const SDL_Rect rect{drawn.Left, drawn.Top, drawn.Width(), drawn.Height()};
    SDL_UpdateWindowSurfaceRects(fWindow, &rect, 1);
}

}  // namespace vostrel
