#pragma once
// One popup surface of a window: it shows an area of the window's form past
// the window's edges (a menu's panel that does not fit), drawn by the same
// painter, its pointer input handed back in the form's own coordinates.
// Internal to the SDL platform; TSdlPopups (sdl_popups.h) keeps one per
// area and decides what each shows.
#include <cstdint>
#include <functional>
#include <memory>

#include "gui/core/geometry.h"
#include "gui/form/internal/form_painter.h"

typedef struct _cairo_surface cairo_surface_t;
struct SDL_Window;

namespace vostrel {

/// Pointer input on a popup, in logical pixels from the popup's top-left.
/// Dismissed: the window system took the popup down by itself (a Wayland
/// compositor's popup_done); it shows nothing until placed again.
struct TPopupPointer {
    /// What happened.
    enum class TKind { Enter, Leave, Motion, Press, Release, Wheel, Dismissed };
    /// See TKind.
    TKind kind = TKind::Motion;
    /// Where, in logical pixels from the popup's top-left.
    /// @{
    float x = 0, y = 0;
    /// @}
    int button = 0;    ///< SDL_BUTTON_LEFT, ... for a press or release
    float steps = 0;   ///< a wheel turn: positive away from the user
};
/// Called from inside the display's event dispatch (SDL_PumpEvents on
/// Wayland): the receiver only queues; it never calls into the form there.
using TPopupInput = std::function<void(const TPopupPointer&)>;

/// One popup surface of a window: it shows an area of the form past the
/// window's edges (a menu's panel that does not fit).
class IPopupSurface {
public:
    virtual ~IPopupSurface() = default;
    /// Shows the popup at `area` (logical pixels, relative to the owning
    /// window's client origin; may lie past its edges) at `scale` device
    /// pixels per logical one, above `parent` when it belongs to another
    /// popup's control (a cascade), else above the window. Called again
    /// whenever the area, the scale or the parent change; the image then
    /// holds nothing. False when the window system refused it.
    virtual bool Place(const TRectF& area, double scale, IPopupSurface* parent) = 0;
    /// What to draw into: device pixels, the area's top-left at (0, 0).
    virtual cairo_surface_t* Image() = 0;
    /// Puts the drawn pixels on screen.
    virtual void Present(const TPixelRect& drawn) = 0;
    /// The SDL window whose events are this popup's input (X11), else 0:
    /// the surface reports its input through its TPopupInput itself.
    virtual uint32_t SdlWindowId() const { return 0; }
};

/// An xdg_popup of the window's own xdg_surface (sdl_wayland_popup.cpp):
/// SDL 2.26 makes no usable popup of its own on Wayland.
std::unique_ptr<IPopupSurface> CreateWaylandPopup(SDL_Window* owner, TPopupInput input);

}  // namespace vostrel
