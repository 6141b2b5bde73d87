// A settings manager that changes its settings too often, for measuring
// what following them costs a program: it takes the display's XSETTINGS
// selection, says so on the root window, then rewrites its settings
// (the few a title bar reads, beside <count> others of <bytes> each) <rate>
// times a second for <seconds>, each time with a new serial.
//
//   xsettings_burst <count> <bytes> <rate> <seconds>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Appends v as four bytes, least significant first, to match the byte-order flag that Blob writes
// first. For example, 0x01020304 becomes 04 03 02 01.
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));  // LSBFirst
}

// Adds NUL bytes until the length is a multiple of four. A string that is already aligned gets
// nothing.
void Pad(std::string& out) {
    while (out.size() % 4) out.push_back('\0');
}

// Writes one string setting: type byte 1, an unused byte, the name's length as two bytes low
// first, the padded name, the serial, the value's length and the padded value. For "Net/ThemeName"
// (13 bytes) with "Adwaita" (7 bytes) that is 4 + 16 + 4 + 4 + 8 = 36 bytes.
void PutString(std::string& out, const std::string& name, const std::string& value, uint32_t serial) {
    out.push_back(1);  // a string
    out.push_back(0);
    out.push_back(char(name.size() & 0xff));
    out.push_back(char(name.size() >> 8));
    out += name;
    Pad(out);
    Put32(out, serial);
    Put32(out, uint32_t(value.size()));
    out += value;
    Pad(out);
}

// Header: byte order, three unused bytes, the serial and the number of settings. The count is
// count + 2 because the two fixed settings come before the filler. Every setting carries the
// blob's serial, so each rewrite marks all of them as changed.
std::string Blob(uint32_t serial, int count, int bytes) {
    std::string out;
    out.push_back(0);  // LSBFirst
    out.append(3, '\0');
    Put32(out, serial);
    Put32(out, uint32_t(count + 2));
    // The value flips with the serial's parity. Serial 0 gives "close:" and serial 1 gives
    // ":minimize,maximize,close", so two blobs in a row always differ here.
    PutString(out, "Gtk/DecorationLayout", serial % 2 ? ":minimize,maximize,close" : "close:", serial);
    PutString(out, "Net/ThemeName", "Adwaita", serial);
    const std::string filler(size_t(bytes), 'x');
    for (int i = 0; i < count; ++i) PutString(out, "Filler/Setting" + std::to_string(i), filler, serial);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: xsettings_burst <count> <bytes> <rate> <seconds>\n");
        return 2;
    }
    // rate must be above zero, because the step below divides by it.
    const int count = std::atoi(argv[1]), bytes = std::atoi(argv[2]), rate = std::atoi(argv[3]);
    const double seconds = std::atof(argv[4]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xsettings_burst: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    // The 1×1 window is not mapped here. It only owns the selection and carries the settings
    // property.
    const Window owner = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom selection = XInternAtom(display, "_XSETTINGS_S0", False);
    const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    std::string blob = Blob(0, count, bytes);
    // The property is written before ownership is taken, so a client that reacts to the
    // announcement already finds settings there.
    XChangeProperty(display, owner, settings, settings, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(blob.data()), int(blob.size()));
    XSetSelectionOwner(display, selection, owner, CurrentTime);
    // This is the MANAGER message sent to the root window. l[1] names the selection and l[2] names
    // the window that now owns it.
    XClientMessageEvent manager{};
    manager.type = ClientMessage;
    manager.window = root;
    manager.message_type = XInternAtom(display, "MANAGER", False);
    manager.format = 32;
    manager.data.l[0] = CurrentTime;
    manager.data.l[1] = long(selection);
    manager.data.l[2] = long(owner);
    XSendEvent(display, root, False, StructureNotifyMask, reinterpret_cast<XEvent*>(&manager));
    // Makes sure the server has the property, the ownership and the announcement before the size
    // is printed and the timed changes begin.
    XSync(display, False);
    std::printf("blob %zu bytes\n", blob.size());
    std::fflush(stdout);
    // For example, rate 50 gives 20000 µs. This is integer division, so any rate above 1000000
    // gives a step of 0.
    const auto step = std::chrono::microseconds(1000000 / rate);
    // Truncates: 2.5 seconds at rate 50 gives 125 changes.
    const int changes = int(seconds * rate);
    // Serials start at 1 because serial 0 was the first blob. The sleep does not count the time
    // spent building and sending a blob.
    for (int i = 1; i <= changes; ++i) {
        std::this_thread::sleep_for(step);
        blob = Blob(uint32_t(i), count, bytes);
        XChangeProperty(display, owner, settings, settings, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(blob.data()), int(blob.size()));
        // XFlush sends the change without waiting for the server, so the loop keeps its pace.
        XFlush(display);
    }
    // Waits until the server has processed every change before printing the count and closing.
    XSync(display, False);
    std::printf("changes %d\n", changes);
    XCloseDisplay(display);
    return 0;
}
