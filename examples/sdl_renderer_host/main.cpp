// An SDL_Renderer program that keeps its own window, loop and drawing, and
// gets the title bar on top: squares drift under the bar, its Scene menu
// changes them, a click on the scene drops a new one. Each thing the host
// hears is printed, one line each, so a script can follow it.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/platform/sdl/sdl_host.h"
#include "gui/platform/sdl/sdl_host_upload.h"
#include "titlebar/menu_builder.h"
#include "titlebar/title_bar.h"
#include "titlebar/use_title_bar.h"
#ifdef VOSTREL_HAVE_ATK
#include "gui/platform/atk/accessibility.h"  // screen readers, when they listen
#endif

using namespace vostrel;

namespace {

// x and y are the top-left corner in pixels; dx and dy are pixels per second.
struct TSquare {
    float x, y, dx, dy;
};

// speed scales every square at once, warm picks one of two colour sets, and paused makes Step do
// nothing.
struct TScene {
    std::vector<TSquare> squares{{120, 160, 90, 70}, {420, 260, -80, 60}, {620, 180, 70, -90}};
    float speed = 1;
    bool warm = true;
    bool paused = false;

    // Moves each square, then reverses an axis whose 40-pixel square lies outside [0, size − 40].
    // For example, x = 770 in an 800-wide output is above 760, so dx flips.
    void Step(float seconds, int width, int height) {
        if (paused) return;
        for (TSquare& s : squares) {
            s.x += s.dx * speed * seconds;
            s.y += s.dy * speed * seconds;
            if (s.x < 0 || s.x > float(width - 40)) s.dx = -s.dx;
            if (s.y < 0 || s.y > float(height - 40)) s.dy = -s.dy;
        }
    }
    // The fill colour is set once before the loop, because all squares share it.
    void Draw(SDL_Renderer* r) const {
        SDL_SetRenderDrawColor(r, warm ? 40 : 16, 24, warm ? 24 : 48, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, warm ? 240 : 80, warm ? 140 : 180, warm ? 60 : 250, 255);
        for (const TSquare& s : squares) {
            const SDL_FRect rect{s.x, s.y, 40, 40};
            SDL_RenderFillRectF(r, &rect);
        }
    }
};

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl-renderer-host: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Drifting squares", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800,
                                          500, SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE);
    // PRESENTVSYNC makes SDL_RenderPresent wait for vertical sync, which paces the animated loop.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "sdl-renderer-host: %s\n", SDL_GetError());
        return 1;
    }
    TScene scene;
    bool running = true;
    {
        // The inner block ends the host, application and overlay before the renderer and window
        // are destroyed.
        TSdlHost host(window);
        TApplication application(host);
        UseTitleBar(application);
        // The library's dark look: light text on the bar's dark band.
        application.StyleManager().SetStyleFromResource("themes/dark.style");
        auto* form = new TForm(&application);
        application.SetMainForm(form);
        TTitleBar* bar = TTitleBar::Create(form);
        bar->SetCaption("Drifting squares");
        TMenuBuilder menu;
        // The "colours" radio group starts with Warm selected, which matches scene.warm being
        // true. Pause is a check item that starts unchecked, like scene.paused.
        menu.Menu("mnuScene", "Scene", 'S')
                .Item("itmFaster", "&Faster").Shortcut("Ctrl+F")
                .Item("itmSlower", "&Slower")
                .CheckItem("itmPause", "&Pause")
                .Separator()
                .RadioItem("itmWarm", "&Warm colours", "colours", true)
                .RadioItem("itmCool", "&Cool colours", "colours")
                .Separator()
                .Item("itmQuit", "&Quit").Shortcut("Ctrl+Q");
        bar->SetMenu(menu);
        bar->OnItemChosen = [&](TTitleBar&, const std::string& item) {
            std::printf("chosen %s\n", item.c_str());
            if (item == "itmFaster") scene.speed *= 1.5f;
            if (item == "itmSlower") scene.speed /= 1.5f;
            if (item == "itmPause") scene.paused = !scene.paused;
            // Either radio item sets warm from which one was chosen, so the scene follows the
            // group's selection.
            if (item == "itmWarm" || item == "itmCool") scene.warm = item == "itmWarm";
            if (item == "itmQuit") running = false;
            // One flush after handling the item sends the printed line out at once.
            std::fflush(stdout);
        };
        // The close button, Alt+F4 or the window manager: the host decides.
        host.OnCloseRequested = [&] {
            std::printf("close requested\n");
            std::fflush(stdout);
            running = false;
        };
        form->Show();
#ifdef VOSTREL_HAVE_ATK
        TAccessibility accessibility(application);
#endif

        THostTexture overlay(renderer);
        Uint64 last = SDL_GetPerformanceCounter();
        while (running) {
            // Animated, a frame each vsync; paused, asleep until an event or a timer.
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, scene.paused ? host.WaitTimeoutMs() : 16)) {
                do {
                    // continue jumps to the condition, which polls the next event. Clicks the host
                    // takes, such as on the bar, add no square.
                    if (host.HandleEvent(e)) continue;
                    if (e.type == SDL_QUIT) running = false;
                    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
                        std::printf("click %d %d\n", e.button.x, e.button.y);
                        std::fflush(stdout);
                        // Subtracts half the square's size to centre it on the click. A click at
                        // (300, 200) drops a square at (280, 180) that moves right and up.
                        const float x = float(e.button.x) - 20, y = float(e.button.y) - 20;
                        scene.squares.push_back({x, y, 60, -60});
                    }
                } while (SDL_PollEvent(&e));
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            int width = 0, height = 0;
            // Bounces use the renderer's output size in pixels, not the window's size.
            SDL_GetRendererOutputSize(renderer, &width, &height);
            // Step returns at once while paused, but last still advances, so resuming does not
            // jump by the time spent paused.
            scene.Step(float(double(now - last) / double(SDL_GetPerformanceFrequency())), width, height);
            last = now;
            scene.Draw(renderer);
            // Drawn after the scene, so the bar covers it.
            overlay.Upload(host.Image(), host.Draw());
            overlay.Draw();
            SDL_RenderPresent(renderer);
        }
    }
    // Runs after the block, once the overlay that used the renderer is gone.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
