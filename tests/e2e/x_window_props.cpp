/*
 * Reads window properties straight from the X server and publishes fake XSETTINGS for end-to-end
 * tests. XIconSizes and XWindowText each open their own display connection, read one property and
 * close it again, so they share no state. TFakeXSettingsManager holds one connection and a 1x1
 * window for as long as it lives. Its constructor creates the window, writes the first settings
 * blob through SetDoubleClickMs and then claims the per-screen _XSETTINGS_S selection. Each later
 * SetDoubleClickMs rebuilds the blob with the next serial and replaces the property, and the
 * destructor destroys the window and closes the connection.
 */
#include "tests/e2e/x_window_props.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>

std::vector<std::string> XIconSizes(unsigned long window) {
    std::vector<std::string> sizes;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return sizes;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // Asks for up to 1 << 22 items of type CARDINAL. If the property is missing or of another
    // type, no data or items come back and the loop below adds nothing.
    XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 22, False, XA_CARDINAL,
                       &type, &format, &items, &after, &data);
    // Format-32 items arrive as C longs: width, height, then the pixels.
    const auto* v = reinterpret_cast<const unsigned long*>(data);
    // Each icon takes 2 + width*height items, so i jumps from one header to the next: a 16x16 icon
    // at 0 puts the next header at 258. The loop stops once fewer than two items remain for a
    // header.
    for (unsigned long i = 0; data && i + 2 <= items; i += 2 + v[i] * v[i + 1])
        sizes.push_back(std::to_string(v[i]) + "x" + std::to_string(v[i + 1]));
    if (data) XFree(data);
    XCloseDisplay(display);
    return sizes;
}

// A failed read, or a property with no encoding, keeps type "none" and empty text; a display that
// cannot be opened gives "no display" instead.
TXText XWindowText(unsigned long window, const char* property) {
    TXText result{"none", ""};
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {"no display", ""};
    XTextProperty prop{};
    if (XGetTextProperty(display, window, &prop, XInternAtom(display, property, False)) && prop.encoding != None) {
        char* type = XGetAtomName(display, prop.encoding);
        result.type = type;
        XFree(type);
        char** list = nullptr;
        int count = 0;
        // A negative status is an Xlib error code and is put into the text in place of the decoded
        // strings; several decoded strings are joined with newlines.
        const int status = Xutf8TextPropertyToTextList(display, &prop, &list, &count);
        if (status < 0)
            result.text = "(undecodable: " + std::to_string(status) + ")";
        else
            for (int i = 0; i < count; ++i) result.text += (i ? "\n" : "") + std::string(list[i]);
        if (list) XFreeStringList(list);
    }
    // prop was zero-initialised, so value is non-null only if XGetTextProperty filled it; it is
    // freed whether or not the text was decoded.
    if (prop.value) XFree(prop.value);
    XCloseDisplay(display);
    return result;
}

namespace {
// Appends v as four bytes, least significant first: 0x01020304 becomes 04 03 02 01. This matches
// the byte-order byte SettingsBlob writes first.
void Put32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b += char(v >> (8 * i) & 0xFF);  // LSBFirst, as the header says
}
// Writes one setting header: the type byte, an unused zero byte, the name length as two
// little-endian bytes, and the name padded with NULs to a multiple of four. "Net/ThemeName" has 13
// bytes and gets (4 - 1) % 4 = 3 pad bytes.
void PutName(std::string& b, uint8_t type, const std::string& name) {
    b += char(type);
    b += '\0';
    b += char(name.size() & 0xFF);
    b += char(name.size() >> 8);
    b += name;
    b.append((4 - name.size() % 4) % 4, '\0');
    Put32(b, 0);  // last-change serial
}
}  // namespace

namespace {
// The count of 2 written here must match the two settings appended below: a string (type 1, its
// length, then the value padded to four) and an integer (type 0, one 32-bit value). "Plain" has 5
// bytes and gets 3 pad bytes.
std::string SettingsBlob(int doubleClickMs, uint32_t serial) {
    std::string blob;
    blob += '\0';  // LSBFirst
    blob.append(3, '\0');
    Put32(blob, serial);
    Put32(blob, 2);  // settings
    const std::string theme = "Plain";
    PutName(blob, 1, "Net/ThemeName");
    Put32(blob, uint32_t(theme.size()));
    blob += theme;
    blob.append((4 - theme.size() % 4) % 4, '\0');
    PutName(blob, 0, "Net/DoubleClickTime");
    Put32(blob, uint32_t(doubleClickMs));
    return blob;
}
}  // namespace

// If the display cannot be opened, fDisplay stays null, Ok() reports false, and SetDoubleClickMs
// and the destructor do nothing.
TFakeXSettingsManager::TFakeXSettingsManager(int doubleClickMs) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    fDisplay = display;
    fWindow = window;
    // The settings property is written before the selection is taken, so the window already holds
    // settings when another client sees it become the owner.
    SetDoubleClickMs(doubleClickMs);
    const std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
    // The selection name carries the screen number, for example "_XSETTINGS_S0" on screen 0.
    XSetSelectionOwner(display, XInternAtom(display, selection.c_str(), False), window, CurrentTime);
    XSync(display, False);
}

void TFakeXSettingsManager::SetDoubleClickMs(int doubleClickMs) {
    auto* display = static_cast<Display*>(fDisplay);
    if (!display) return;
    // The serial is incremented before each blob is built, so the first blob published carries 1
    // and every later change carries a higher number.
    const std::string blob = SettingsBlob(doubleClickMs, ++fSerial);
    const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    XChangeProperty(display, fWindow, settings, settings, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(blob.data()), int(blob.size()));
    // XSync waits until the server has handled the change, so a test can check the reader as soon
    // as this returns.
    XSync(display, False);
}

TFakeXSettingsManager::~TFakeXSettingsManager() {
    if (!fDisplay) return;
    auto* display = static_cast<Display*>(fDisplay);
    XDestroyWindow(display, fWindow);
    XCloseDisplay(display);
}
