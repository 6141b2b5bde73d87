// A pointer for a compositor that has none (a headless sway): one virtual
// pointer device, driven by commands read from standard input, one a line:
//
//   move <x> <y>    the pointer to (x, y) of the output layout
//   down | up       the left button
//   click           down and up
//   right-click     the right button down and up
//   wheel <clicks>  the wheel turned, positive towards the user
//   keyboard        a virtual keyboard too, kept from then on, so that the
//                   seat has one and windows get the keyboard focus
//   wait <ms>       a pause
//
// Every command is round-tripped, so the compositor has handled it, and
// then answered with a line "ok" on standard output. The device lives as long as the
// program, so the seat keeps its pointer between commands.
//
//   virtual_pointer <layout width> <layout height> < commands
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

constexpr uint32_t kButtonLeft = 0x110;  // BTN_LEFT of linux/input-event-codes.h
constexpr uint32_t kButtonRight = 0x111;  // BTN_RIGHT

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* g = static_cast<Globals*>(data);
    if (!std::strcmp(interface, wl_seat_interface.name) && !g->seat)
        g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (!std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name))
        g->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (!std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name))
        g->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistry = {Global, GlobalRemove};

uint32_t NowMs() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A keyboard with the default keymap of xkeyboard-config; null when none
// can be made.
zwp_virtual_keyboard_v1* MakeKeyboard(const Globals& g) {
    if (!g.keyboards || !g.seat) return nullptr;
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_keymap* keymap = context ? xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    char* text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    zwp_virtual_keyboard_v1* keyboard = nullptr;
    const int fd = text ? memfd_create("keymap", MFD_CLOEXEC) : -1;
    const size_t size = text ? std::strlen(text) + 1 : 0;
    if (fd >= 0 && write(fd, text, size) == ssize_t(size)) {
        keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(g.keyboards, g.seat);
        zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, uint32_t(size));
    }
    if (fd >= 0) close(fd);
    std::free(text);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return keyboard;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <layout width> <layout height> < commands\n", argv[0]);
        return 2;
    }
    const uint32_t width = uint32_t(std::stoul(argv[1])), height = uint32_t(std::stoul(argv[2]));
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtual_pointer: no Wayland display\n");
        return 1;
    }
    Globals g;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, &g);
    wl_display_roundtrip(display);
    if (!g.manager) {
        std::fprintf(stderr, "virtual_pointer: the compositor offers no zwlr_virtual_pointer_manager_v1\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.manager, g.seat);
    wl_display_roundtrip(display);
    zwp_virtual_keyboard_v1* keyboard = nullptr;

    auto button = [&](bool down, uint32_t which = kButtonLeft) {
        zwlr_virtual_pointer_v1_button(pointer, NowMs(), which,
                                       down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(pointer);
    };
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::string command;
        if (!(in >> command)) continue;
        if (command == "move") {
            uint32_t x = 0, y = 0;
            in >> x >> y;
            zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMs(), x, y, width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "down" || command == "up") {
            button(command == "down");
        } else if (command == "click" || command == "right-click") {
            const uint32_t which = command == "click" ? kButtonLeft : kButtonRight;
            button(true, which);
            wl_display_roundtrip(display);
            button(false, which);
        } else if (command == "wheel") {
            int clicks = 0;
            in >> clicks;
            zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
            zwlr_virtual_pointer_v1_axis_discrete(pointer, NowMs(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                                  wl_fixed_from_int(15 * clicks), clicks);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "keyboard") {
            if (!keyboard && !(keyboard = MakeKeyboard(g))) {
                std::fprintf(stderr, "virtual_pointer: no virtual keyboard could be made\n");
                return 1;
            }
        } else if (command == "wait") {
            int ms = 0;
            in >> ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        } else {
            std::fprintf(stderr, "virtual_pointer: unknown command %s\n", command.c_str());
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "virtual_pointer: the connection broke\n");
            return 1;
        }
        std::printf("ok\n");
        std::fflush(stdout);
    }
    if (keyboard) zwp_virtual_keyboard_v1_destroy(keyboard);
    if (g.keyboards) zwp_virtual_keyboard_manager_v1_destroy(g.keyboards);
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(g.manager);
    if (g.seat) wl_seat_destroy(g.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
