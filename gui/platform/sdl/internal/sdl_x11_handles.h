#pragma once
// The X display and window SDL made for a window, for the SDL platform's
// X11 files alone (they include Xlib; nothing else should).
#include <SDL.h>
#include <SDL_syswm.h>

#if defined(VOSTREL_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>

namespace vostrel {

/// False off X11 (and for no window): the caller then does nothing.
inline bool X11Of(SDL_Window* window, Display** display, Window* xwindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    *display = info.info.x11.display;
    *xwindow = info.info.x11.window;
    return true;
}

}  // namespace vostrel
#endif
