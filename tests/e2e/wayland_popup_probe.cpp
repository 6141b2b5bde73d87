// A window with popups of its own on Wayland (CreateWaylandPopup), driven
// from standard input, one command a line, each answered with "ok":
//
//   show <name> <x> <y> <w> <h> <rrggbb> [<parent name>]
//       places the popup <name> (made on first use) at that area of the
//       window's client area, above the named popup or else the window,
//       and fills it with the colour, with a white line one device pixel
//       wide at the second device column, which a picture drawn at a
//       smaller scale and enlarged could not show
//   patch <name> <x> <y> <w> <h> <rrggbb>
//       fills that part of the popup (its own logical pixels) and presents
//       only the device pixels it covers
//   drop <name>     the popup is taken down
//   scale           answers "scale <device pixels per unit>" first
//
// The popups' pointer input is printed as it comes, one event a line:
// "<name> <enter|leave|motion|press|release|wheel|dismissed> <x> <y> <button> <steps>";
// and the window's keyboard focus: "window focus-gained" / "window focus-lost".
#include <SDL.h>
#include <cairo.h>
#include <poll.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "gui/platform/sdl/internal/popup_surface.h"

using namespace vostrel;

namespace {

const char* KindName(TPopupPointer::TKind kind) {
    switch (kind) {
        case TPopupPointer::TKind::Enter: return "enter";
        case TPopupPointer::TKind::Leave: return "leave";
        case TPopupPointer::TKind::Motion: return "motion";
        case TPopupPointer::TKind::Press: return "press";
        case TPopupPointer::TKind::Release: return "release";
        case TPopupPointer::TKind::Wheel: return "wheel";
        case TPopupPointer::TKind::Dismissed: return "dismissed";
    }
    return "?";
}

void Fill(IPopupSurface& popup, unsigned colour) {
    cairo_surface_t* image = popup.Image();
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, ((colour >> 16) & 255) / 255.0, ((colour >> 8) & 255) / 255.0, (colour & 255) / 255.0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 1, 0, 1, h);
    cairo_fill(cr);
    cairo_destroy(cr);
    popup.Present({0, 0, w, h});
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "probe: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("PopupProbe", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 400, 300,
                                          SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "probe: %s\n", SDL_GetError());
        return 1;
    }
    // Events are printed from the loop, as the platform would hand them on:
    // the popups' input arrives inside SDL_PumpEvents.
    std::deque<std::string> events;
    std::map<std::string, std::unique_ptr<IPopupSurface>> popups;
    // Device pixels per unit, as the window's renderer has them.
    auto scale = [&] {
        int units = 0, pixels = 0;
        SDL_GetWindowSize(window, &units, nullptr);
        SDL_GetRendererOutputSize(renderer, &pixels, nullptr);
        return double(pixels) / units;
    };
    std::string input;
    bool running = true;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                events.push_back("window focus-gained");
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                events.push_back("window focus-lost");
        }
        for (; !events.empty(); events.pop_front()) std::printf("%s\n", events.front().c_str());
        std::fflush(stdout);
        SDL_SetRenderDrawColor(renderer, 80, 80, 80, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);

        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (poll(&in, 1, 20) <= 0) continue;
        char chunk[512];
        const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) break;
        input.append(chunk, size_t(n));
        for (size_t end; (end = input.find('\n')) != std::string::npos; input.erase(0, end + 1)) {
            std::istringstream line(input.substr(0, end));
            std::string command, name, parent, colour;
            line >> command >> name;
            if (command == "show") {
                float x = 0, y = 0, w = 0, h = 0;
                line >> x >> y >> w >> h >> colour >> parent;
                auto& popup = popups[name];
                if (!popup) {
                    popup = CreateWaylandPopup(window, [&events, name](const TPopupPointer& p) {
                        char text[160];
                        std::snprintf(text, sizeof text, "%s %s %.2f %.2f %d %.2f", name.c_str(), KindName(p.kind),
                                      double(p.x), double(p.y), p.button, double(p.steps));
                        events.push_back(text);
                    });
                }
                if (!popup) {
                    std::fprintf(stderr, "probe: no Wayland popup could be made\n");
                    return 1;
                }
                IPopupSurface* above = parent.empty() ? nullptr : popups[parent].get();
                if (!popup->Place(TRectF::FromSize(x, y, w, h), scale(), above)) {
                    std::printf("%s refused\n", name.c_str());
                } else {
                    Fill(*popup, unsigned(std::stoul(colour, nullptr, 16)));
                }
            } else if (command == "patch" && popups[name]) {
                float x = 0, y = 0, w = 0, h = 0;
                line >> x >> y >> w >> h >> colour;
                const unsigned c = unsigned(std::stoul(colour, nullptr, 16));
                cairo_t* cr = cairo_create(popups[name]->Image());
                cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
                const double s = scale();
                const TPixelRect drawn{int(std::floor(x * s)), int(std::floor(y * s)), int(std::ceil((x + w) * s)),
                                       int(std::ceil((y + h) * s))};
                cairo_rectangle(cr, drawn.Left, drawn.Top, drawn.Width(), drawn.Height());
                cairo_fill(cr);
                cairo_destroy(cr);
                popups[name]->Present(drawn);
            } else if (command == "drop") {
                popups.erase(name);
            } else if (command == "scale") {
                std::printf("scale %g\n", scale());
            }
            std::printf("ok\n");
            std::fflush(stdout);
        }
    }
    popups.clear();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
