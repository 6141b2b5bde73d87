// Asks the window manager to act on a window, as a taskbar or pager does
// (the xdotool of Debian 12 cannot send these EWMH client messages):
//
//   wm_request maximize <window id>   _NET_WM_STATE adds both MAXIMIZED_*
//   wm_request restore <window id>    _NET_WM_STATE removes both
//   wm_request close <window id>      _NET_CLOSE_WINDOW
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const char* action = argc == 3 ? argv[1] : "";
    const bool maximize = !std::strcmp(action, "maximize"), restore = !std::strcmp(action, "restore"),
               close = !std::strcmp(action, "close");
    if (!maximize && !restore && !close) {
        std::fprintf(stderr, "usage: %s maximize|restore|close <window id>\n", argv[0]);
        return 2;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "wm_request: cannot open the display\n");
        return 1;
    }
    auto atom = [display](const char* name) { return long(XInternAtom(display, name, False)); };
    constexpr long kSourcePager = 2;
    XEvent event{};
    XClientMessageEvent& m = event.xclient;
    m.type = ClientMessage;
    m.send_event = True;
    m.window = window;
    m.format = 32;
    if (close) {
        m.message_type = Atom(atom("_NET_CLOSE_WINDOW"));
        m.data.l[0] = CurrentTime;
        m.data.l[1] = kSourcePager;
    } else {
        m.message_type = Atom(atom("_NET_WM_STATE"));
        m.data.l[0] = maximize ? 1 : 0;  // _NET_WM_STATE_ADD / _REMOVE
        m.data.l[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
        m.data.l[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        m.data.l[3] = kSourcePager;
    }
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
