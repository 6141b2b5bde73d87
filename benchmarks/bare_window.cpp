// The baseline for start-up figures: a bare SDL2 + cairo + pango program that
// opens the same borderless window, draws the band, the caption and the three
// menu labels once into the window surface, reports, and exits.
#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <string>

#include "gui/paint/pango_ptr.h"

using namespace vostrel;

static long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

static long long RealtimeMicros() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

// The same stamps as the program's start-up timeline (startup_timeline.h),
// for the parts the two have in common.
static std::string gStamps;
static void Stamp(const char* what) {
    gStamps += std::string("startup-stamp=") + what + "@" + std::to_string(RealtimeMicros()) + "\n";
}

static void Text(cairo_t* cr, const char* text, double x, double y, double w, double h, double size) {
    const TPangoLayout ownedLayout(pango_cairo_create_layout(cr));
    const TPangoFontDescription ownedFont(pango_font_description_new());
    PangoLayout* layout = ownedLayout.get();
    PangoFontDescription* font = ownedFont.get();
    pango_font_description_set_family(font, "sans");
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text, -1);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    cairo_move_to(cr, x + (w - tw) / 2, y + (h - th) / 2);
    pango_cairo_show_layout(cr, layout);
}

int main() {
    Stamp("main");
    // The window surface as the program gets it: SDL's own framebuffer with
    // no OpenGL behind it, except on Wayland, where SDL 2 has only the
    // emulated one (gui/platform/sdl/sdl_surface.cpp).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    Stamp("sdl-ready");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "wayland") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "opengles2");
    SDL_Window* window = SDL_CreateWindow("Form1", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 860, 385,
                                          SDL_WINDOW_BORDERLESS);
    // Made shown: on X11 SDL returns once it is mapped.
    Stamp("window-mapped");
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "bare_window: no window surface: %s\n", SDL_GetError());
        return 1;
    }
    TCairoSurface ownedTarget(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24, surface->w, surface->h, surface->pitch));
    TCairoContext ownedContext(cairo_create(ownedTarget.get()));
    cairo_surface_t* target = ownedTarget.get();
    cairo_t* cr = ownedContext.get();
    cairo_set_source_rgb(cr, 0x50 / 255.0, 0x50 / 255.0, 0x50 / 255.0);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_rectangle(cr, 0, 0, 860, 64);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
    Text(cr, "Vostrel 管理器", 0, 0, 860, 32, 16);
    cairo_set_source_rgb(cr, 1, 1, 1);
    const char* labels[] = {"文件", "编辑", "帮助"};
    for (int i = 0; i < 3; ++i) Text(cr, labels[i], 64 + 50 * i, 32, 50, 32, 12);
    Stamp("drawn");
    cairo_surface_flush(target);
    SDL_UpdateWindowSurface(window);
    Stamp("first-frame");
    std::printf("first-frame-at-us=%lld\nresident-kib=%ld\n%s", RealtimeMicros(), ResidentKiB(), gStamps.c_str());
    std::fflush(stdout);
    // BARE_WINDOW_LINGER_MS: stay up that long, answering events, before ending.
    if (const char* linger = std::getenv("BARE_WINDOW_LINGER_MS")) {
        const Uint64 end = SDL_GetTicks64() + Uint64(std::max(0, std::atoi(linger)));
        SDL_Event e;
        for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64())
            if (SDL_WaitEventTimeout(&e, int(end - now)) && e.type == SDL_QUIT) break;
    }
    // Both go before the window whose pixels the surface draws into.
    ownedContext.reset();
    ownedTarget.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
