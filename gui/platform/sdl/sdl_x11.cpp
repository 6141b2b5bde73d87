#include "gui/platform/sdl/sdl_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <climits>
#include <cstring>
#include <string>
#include <string_view>

#include "gui/core/strings.h"
#include "gui/platform/xsettings.h"

#if defined(VOSTREL_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#endif
// After our own headers: Xlib defines names (None, Status) they use.
#include "gui/platform/sdl/internal/sdl_x11_handles.h"

namespace vostrel {

#if defined(VOSTREL_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)

namespace {

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

XErrorHandler gPreviousErrorHandler = nullptr;

int FilterXError(Display* display, XErrorEvent* e) {
    constexpr unsigned char kSendEvent = 25;  // X_SendEvent
    if (e->error_code == BadWindow && e->request_code == kSendEvent) return 0;
    return gPreviousErrorHandler ? gPreviousErrorHandler(display, e) : 0;
}

// Whether a character is one the ICCCM's STRING and COMPOUND_TEXT carry as
// themselves: Latin-1's graphic characters, tab and newline.
bool IsLatin1Text(char32_t c) { return c == '\t' || c == '\n' || (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

// WM_NAME's text: Latin-1 as STRING when that holds the title; otherwise
// COMPOUND_TEXT, whose initial state is Latin-1 (ASCII left, Latin-1's
// upper half right) and which carries each run beyond it as a UTF-8 segment
// (ESC % G ... ESC % @), as Xlib's own encoder does in a UTF-8 locale and
// its decoder reads in any. Xlib's encoder is not used: it follows the
// process's locale, and in "C" drops what that locale's charsets lack.
// Other control characters become '?'.
struct TWmNameText {
    bool compound = false;
    std::string bytes;
};
TWmNameText WmNameText(const std::u32string& chars) {
    TWmNameText out;
    bool inUtf8 = false;
    for (char32_t c : chars) {
        if (c < 0x100 && !IsLatin1Text(c)) c = '?';
        if (c < 0x100) {
            if (inUtf8) out.bytes += "\x1b%@";
            inUtf8 = false;
            out.bytes += char(c);
        } else {
            if (!inUtf8) out.bytes += "\x1b%G";
            inUtf8 = true;
            out.compound = true;
            AppendUtf8(out.bytes, c);
        }
    }
    if (inUtf8) out.bytes += "\x1b%@";
    return out;
}

void SetTextProperty(Display* display, Window xwindow, const char* property, const char* type,
                     const std::string& bytes) {
    XChangeProperty(display, xwindow, XInternAtom(display, property, False), XInternAtom(display, type, False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
}

}  // namespace

bool X11SetTitle(SDL_Window* window, const std::string& title) {
    Display* display;
    Window xwindow;
    if (!X11Of(window, &display, &xwindow)) return false;
    const std::string utf8 = ValidUtf8(title);
    const std::u32string chars = Utf8Chars(utf8);
    std::string ascii;
    for (char32_t c : chars) ascii += c >= 0x20 && c < 0x7F ? char(c) : '?';
    SDL_SetWindowTitle(window, ascii.c_str());
    SetTextProperty(display, xwindow, "_NET_WM_NAME", "UTF8_STRING", utf8);
    const TWmNameText wmName = WmNameText(chars);
    SetTextProperty(display, xwindow, "WM_NAME", wmName.compound ? "COMPOUND_TEXT" : "STRING", wmName.bytes);
    XFlush(display);
    return true;
}

bool X11SetIconSet(SDL_Window* window, const std::vector<TIconImage>& icons) {
    Display* display;
    Window xwindow;
    if (icons.empty() || !X11Of(window, &display, &xwindow)) return false;
    // Format-32 properties travel as C longs, whatever their width.
    std::vector<unsigned long> data;
    for (const TIconImage& icon : icons) {
        data.push_back(static_cast<unsigned long>(icon.width));
        data.push_back(static_cast<unsigned long>(icon.height));
        data.insert(data.end(), icon.argb.begin(), icon.argb.end());
    }
    const Atom netWmIcon = XInternAtom(display, "_NET_WM_ICON", False);
    XChangeProperty(display, xwindow, netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()), int(data.size()));
    XFlush(display);
    return true;
}

std::optional<std::pair<int, int>> X11PointerInWindow(SDL_Window* window) {
    Display* display = nullptr;
    Window xwindow = 0;
    if (!X11Of(window, &display, &xwindow)) return std::nullopt;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    // False when the pointer is on another screen: nothing to say then.
    if (!XQueryPointer(display, xwindow, &root, &child, &rootX, &rootY, &x, &y, &mask)) return std::nullopt;
    return std::pair{x, y};
}

std::optional<uint64_t> X11WindowId(SDL_Window* window) {
    Display* display;
    Window xwindow;
    if (!X11Of(window, &display, &xwindow)) return std::nullopt;
    return uint64_t(xwindow);
}

namespace {

Atom SettingsSelection(Display* display) {
    const std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
    return XInternAtom(display, selection.c_str(), False);
}

Window SettingsOwner(Display* display) { return XGetSelectionOwner(display, SettingsSelection(display)); }

}  // namespace

namespace {

// The settings manager's blob as it is now; nullopt with no manager running.
std::optional<std::string> SettingsBlob(SDL_Window* window) {
    Display* display;
    Window xwindow;
    if (!X11Of(window, &display, &xwindow)) return std::nullopt;
    const Window owner = SettingsOwner(display);
    if (owner == None) return std::nullopt;
    // The manager may exit at any moment; its window going away then is no error of ours.
    XSync(display, False);
    auto previous = XSetErrorHandler(IgnoreXError);
    const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, owner, settings, 0, LONG_MAX / 4, False, settings, &type, &format,
                                          &items, &after, &data);
    XSync(display, False);
    XSetErrorHandler(previous);
    std::optional<std::string> result;
    if (status == Success && data && format == 8) result = std::string(reinterpret_cast<const char*>(data), items);
    if (data) XFree(data);
    return result;
}

}  // namespace

std::optional<int32_t> X11IntSetting(SDL_Window* window, const char* name) {
    auto blob = SettingsBlob(window);
    if (!blob) return std::nullopt;
    const TXSettings settings = ParseXSettings(*blob);
    auto it = settings.find(name);
    return it != settings.end() ? it->second.integer : std::nullopt;
}

TDesktopSettings X11DesktopSettings(SDL_Window* window) {
    auto blob = SettingsBlob(window);
    return blob ? DesktopSettingsFromXSettings(ParseXSettings(*blob)) : TDesktopSettings{};
}

std::optional<std::string> X11Resources(SDL_Window* window) {
    Display* display;
    Window xwindow;
    if (!X11Of(window, &display, &xwindow)) return std::nullopt;
    // The property as it is now; Xlib keeps only the copy it read when the display was opened.
    const Atom resourceManager = XInternAtom(display, "RESOURCE_MANAGER", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, RootWindow(display, DefaultScreen(display)), resourceManager, 0,
                                          LONG_MAX / 4, False, XA_STRING, &type, &format, &items, &after, &data);
    std::optional<std::string> result;
    if (status == Success && data && format == 8) result = std::string(reinterpret_cast<const char*>(data), items);
    if (data) XFree(data);
    return result;
}

namespace {

// The first event number of the XFixes extension on this display; -1
// without it. One display serves every window.
int FixesEventBase(Display* display) {
    static Display* asked = nullptr;
    static int base = -1;
    if (display != asked) {
        int error = 0;
        if (!XFixesQueryExtension(display, &base, &error)) base = -1;
        asked = display;
    }
    return base;
}

}  // namespace

bool X11WatchSettings(SDL_Window* window) {
    Display* display;
    Window xwindow;
    if (!X11Of(window, &display, &xwindow)) return false;
    const Window root = RootWindow(display, DefaultScreen(display));
    // A new owner of the settings selection, told by XFixes: SDL selects
    // its own events on the root window each time it makes a window (a
    // popup, a tooltip), which replaces what this connection asked of the
    // root, while XFixes' selection notices are kept apart from that mask.
    if (FixesEventBase(display) >= 0)
        XFixesSelectSelectionInput(display, root, SettingsSelection(display), XFixesSetSelectionOwnerNotifyMask);
    // Without XFixes: the MANAGER message a new owner sends to the root's
    // structure listeners, heard until SDL's next window.
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, root, &attributes) && !(attributes.your_event_mask & StructureNotifyMask))
        XSelectInput(display, root, attributes.your_event_mask | StructureNotifyMask);
    const Window owner = SettingsOwner(display);
    if (owner != None) {
        XSync(display, False);
        auto previous = XSetErrorHandler(IgnoreXError);
        XSelectInput(display, owner, PropertyChangeMask);
        XSync(display, False);
        XSetErrorHandler(previous);
    }
    // SDL hands on raw X events only while asked to.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
}

TSettingsNews X11SettingsNews(const SDL_SysWMmsg* msg) {
    if (!msg || msg->subsystem != SDL_SYSWM_X11) return TSettingsNews::NoNews;
    const XEvent& e = msg->msg.x11.event;
    if (e.type == PropertyNotify && e.xproperty.atom == XInternAtom(e.xproperty.display, "_XSETTINGS_SETTINGS", True))
        return TSettingsNews::Changed;
    const int fixes = FixesEventBase(e.xany.display);
    if (fixes >= 0 && e.type == fixes + XFixesSelectionNotify) {
        const auto& n = reinterpret_cast<const XFixesSelectionNotifyEvent&>(e);
        return n.selection == SettingsSelection(n.display) && n.owner != None ? TSettingsNews::NewManager
                                                                              : TSettingsNews::NoNews;
    }
    if (e.type == ClientMessage && e.xclient.format == 32 &&
        e.xclient.message_type == XInternAtom(e.xclient.display, "MANAGER", True) &&
        Atom(e.xclient.data.l[1]) == SettingsSelection(e.xclient.display))
        return TSettingsNews::NewManager;
    return TSettingsNews::NoNews;
}

namespace {
// Keysyms name Latin-1 by their code and the rest of Unicode above 0x1000000.
std::string KeysymText(KeySym sym) {
    uint32_t code = 0;
    if ((sym >= 0x20 && sym <= 0x7e) || (sym >= 0xa0 && sym <= 0xff))
        code = uint32_t(sym);
    else if ((sym & 0xff000000) == 0x01000000)
        code = uint32_t(sym & 0x00ffffff);
    std::string text;
    if (code) AppendUtf8(text, char32_t(code));
    return text;
}
}  // namespace

std::optional<TRawKey> X11RawKey(const SDL_SysWMmsg* msg) {
    if (!msg || msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
    XEvent e = msg->msg.x11.event;
    if (e.type != KeyPress && e.type != KeyRelease) return std::nullopt;
    TRawKey key;
    key.press = e.type == KeyPress;
    KeySym sym = NoSymbol;
    char latin1[16];
    XLookupString(&e.xkey, latin1, sizeof latin1, &sym, nullptr);
    key.keysym = uint32_t(sym);
    key.keycode = uint16_t(e.xkey.keycode);
    key.modifiers = e.xkey.state;
    key.time = uint32_t(e.xkey.time);
    if (!(e.xkey.state & ControlMask)) key.text = KeysymText(sym);
    return key;
}

std::optional<TX11Button> X11Button(const SDL_SysWMmsg* msg) {
    if (!msg || msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& e = msg->msg.x11.event;
    if (e.type != ButtonPress && e.type != ButtonRelease) return std::nullopt;
    // SDL's numbering: 4 to 7 turn the wheel (their releases make no
    // event of SDL's), 8 and 9 are its X1 and X2.
    const unsigned b = e.xbutton.button;
    if (b >= 4 && b <= 7 && e.type == ButtonRelease) return std::nullopt;
    const int button = b >= 4 && b <= 7 ? 0 : b > 7 ? int(b) - 4 : int(b);
    return TX11Button{uint64_t(e.xbutton.window), button, e.xbutton.x, e.xbutton.y};
}

bool X11ReportButtons(SDL_Window* window) {
    Display* display;
    Window xwindow;
    if (!X11Of(window, &display, &xwindow)) return false;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
}

void X11InstallErrorFilter() {
    if (!gPreviousErrorHandler) gPreviousErrorHandler = XSetErrorHandler(FilterXError);
}

void X11RemoveErrorFilter() {
    if (gPreviousErrorHandler) XSetErrorHandler(gPreviousErrorHandler);
    gPreviousErrorHandler = nullptr;
}

#else

void X11InstallErrorFilter() {}
void X11RemoveErrorFilter() {}
bool X11SetTitle(SDL_Window*, const std::string&) { return false; }
bool X11SetIconSet(SDL_Window*, const std::vector<TIconImage>&) { return false; }
TDesktopSettings X11DesktopSettings(SDL_Window*) { return {}; }
bool X11WatchSettings(SDL_Window*) { return false; }
TSettingsNews X11SettingsNews(const SDL_SysWMmsg*) { return TSettingsNews::NoNews; }
std::optional<TRawKey> X11RawKey(const SDL_SysWMmsg*) { return std::nullopt; }
std::optional<TX11Button> X11Button(const SDL_SysWMmsg*) { return std::nullopt; }
bool X11ReportButtons(SDL_Window*) { return false; }
std::optional<int32_t> X11IntSetting(SDL_Window*, const char*) { return std::nullopt; }
std::optional<std::string> X11Resources(SDL_Window*) { return std::nullopt; }
std::optional<uint64_t> X11WindowId(SDL_Window*) { return std::nullopt; }
std::optional<std::pair<int, int>> X11PointerInWindow(SDL_Window*) { return std::nullopt; }

#endif

}  // namespace vostrel
