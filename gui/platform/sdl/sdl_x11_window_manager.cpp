// The window menu and lowering on X11 (sdl_window_manager.h).
#include <SDL.h>
#include <SDL_syswm.h>

#include "gui/platform/sdl/internal/sdl_window_manager.h"
#include "gui/platform/sdl/internal/sdl_x11_handles.h"

#if defined(VOSTREL_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace vostrel {

#if defined(VOSTREL_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Whether the window manager lists `atom` in the root window's _NET_SUPPORTED.
bool WmSupports(Display* display, Atom atom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTED", False),
                                          0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data);
    bool found = false;
    if (status == Success && data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == atom;
    }
    if (data) XFree(data);
    return found;
}

}  // namespace

bool X11ShowWindowMenu(SDL_Window* window, int xRoot, int yRoot) {
    Display* display = nullptr;
    Window xwindow = 0;
    if (!X11Of(window, &display, &xwindow)) return false;
    const Atom showMenu = XInternAtom(display, "_GTK_SHOW_WINDOW_MENU", False);
    if (!WmSupports(display, showMenu)) return false;
    // The manager grabs the pointer for its menu: the program's implicit
    // grab from the press must be gone.
    XUngrabPointer(display, CurrentTime);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = xwindow;
    e.xclient.message_type = showMenu;
    e.xclient.format = 32;
    // The pointer's XInput 2 id: the master pointer, which X.org numbers 2.
    e.xclient.data.l[0] = 2;
    e.xclient.data.l[1] = xRoot;
    e.xclient.data.l[2] = yRoot;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display);
    return true;
}

bool X11LowerWindow(SDL_Window* window) {
    Display* display = nullptr;
    Window xwindow = 0;
    if (!X11Of(window, &display, &xwindow)) return false;
    // A managed window's restack goes to the manager as a configure request.
    XLowerWindow(display, xwindow);
    XFlush(display);
    return true;
}

#else

bool X11ShowWindowMenu(SDL_Window*, int, int) { return false; }
bool X11LowerWindow(SDL_Window*) { return false; }

#endif

}  // namespace vostrel
