// Prints text properties of a window as a reader decodes them, one per line:
//
//   x_text_prop <window id> <property>...  ->  "<property> <type> <text as UTF-8>"
//
// (type "none" when the window does not have it).
#include <cstdio>
#include <cstdlib>

#include "tests/e2e/x_window_props.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: x_text_prop <window id> <property>...\n");
        return 2;
    }
    const unsigned long window = std::strtoul(argv[1], nullptr, 0);
    for (int i = 2; i < argc; ++i) {
        const TXText prop = XWindowText(window, argv[i]);
        std::printf("%s %s %s\n", argv[i], prop.type.c_str(), prop.text.c_str());
    }
    return 0;
}
