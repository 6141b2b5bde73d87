// Prints what the X pointer looks like now, for tests that check a cursor:
//
//   x_cursor    ->  "<name or -> <width>x<height> <hotspot x>,<hotspot y> <pixel checksum>"
//
// The name is the one the cursor was given (cursor themes name theirs);
// the checksum tells shapes apart where there is none.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_cursor: cannot open the display\n");
        return 1;
    }
    int event = 0, error = 0;
    XFixesCursorImage* image = XFixesQueryExtension(display, &event, &error) ? XFixesGetCursorImage(display) : nullptr;
    if (!image) {
        std::fprintf(stderr, "x_cursor: the server does not show its cursor (no XFixes)\n");
        return 1;
    }
    uint64_t sum = 1469598103934665603ull;  // FNV-1a over the ARGB pixels
    for (int i = 0; i < image->width * image->height; ++i) {
        sum ^= uint32_t(image->pixels[i]);
        sum *= 1099511628211ull;
    }
    std::printf("%s %dx%d %d,%d %016llx\n", image->name && *image->name ? image->name : "-", image->width,
                image->height, image->xhot, image->yhot, static_cast<unsigned long long>(sum));
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
