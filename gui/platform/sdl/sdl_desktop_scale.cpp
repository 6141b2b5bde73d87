#include "gui/platform/sdl/sdl_desktop_scale.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "gui/platform/sdl/sdl_x11.h"

namespace vostrel {

namespace {

std::optional<std::string> Env(const char* name) {
    const char* v = SDL_getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

bool OnWayland() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "wayland") == 0;
}

}  // namespace

double SdlPixelRatio(SDL_Window* window) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    if (w <= 0 || pw <= 0) return 1.0;
    // At a fractional scale SDL rounds the pixels to whole ones, so their
    // ratio to the units is off by up to a pixel over the width (449 / 299
    // at 1.5) and would change with every size. Compositors scale in
    // 120ths (the fractional scale protocol's step).
    return std::round(double(pw) / w * 120) / 120;
}

TDesktopScale SdlDesktopScale(SDL_Window* window) {
    TScaleInputs in;
    in.vostrelScale = Env("VOSTREL_SCALE");
    in.gdkScale = Env("GDK_SCALE");
    in.gdkDpiScale = Env("GDK_DPI_SCALE");
    // A native Wayland window: the compositor's buffer scale is the answer
    // (X11 reports a ratio of 1, and its settings below).
    if (OnWayland()) in.outputScale = SdlPixelRatio(window);
    in.xsettingsDpi = X11IntSetting(window, "Xft/DPI");
    const std::optional<std::string> resources = X11Resources(window);
    if (resources) in.xresources = *resources;
    return DesktopScale(in);
}

}  // namespace vostrel
