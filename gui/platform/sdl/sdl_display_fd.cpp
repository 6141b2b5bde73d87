#include "gui/platform/sdl/internal/sdl_display_fd.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace vostrel {

namespace {

// SDL loads libwayland-client itself, privately; its wl_display_get_fd is
// found in the copy already loaded rather than linked for one call.
std::optional<int> WaylandFd(void* display) {
    void* lib = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!lib) return std::nullopt;
    using TGetFd = int (*)(void*);
    auto getFd = reinterpret_cast<TGetFd>(dlsym(lib, "wl_display_get_fd"));
    const int fd = getFd ? getFd(display) : -1;
    dlclose(lib);
    return fd >= 0 ? std::optional(fd) : std::nullopt;
}

}  // namespace

std::optional<int> SdlDisplayFd(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) return std::nullopt;
    switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
        case SDL_SYSWM_X11: return ConnectionNumber(info.info.x11.display);
#endif
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
        case SDL_SYSWM_WAYLAND: return WaylandFd(info.info.wl.display);
#endif
        default: return std::nullopt;
    }
}

}  // namespace vostrel
