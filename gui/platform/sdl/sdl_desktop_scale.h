#pragma once
// Gathers what the desktop says about its scale for one SDL window (the
// environment, the X server's settings, the Wayland output) and decides it
// with DesktopScale. Internal to the SDL platform.
#include "gui/platform/desktop_scale.h"

struct SDL_Window;

namespace vostrel {

/// The desktop's scale for an SDL window, from everything the desktop says
/// of it (DesktopScale).
TDesktopScale SdlDesktopScale(SDL_Window* window);

/// Device pixels per SDL window unit: 1 on X11, the output's scale for a
/// native Wayland window created with SDL_WINDOW_ALLOW_HIGHDPI (1.5 on an
/// output at 1.5: SDL 2.26 draws that through a viewport), in 120ths.
double SdlPixelRatio(SDL_Window* window);

}  // namespace vostrel
