// A host's frame with the title bar on top, on a real display (run under
// Xvfb): an SDL_Renderer host at 1920 x 1080 drawing a scene of 200
// rectangles, alone and with the bar: the whole frame's time, and the
// library's part of it (its events, Draw and the upload: library_us). With
// the bar idle nothing is drawn or uploaded
// ("rects" 0); a menu step (the highlight moved by a key) uploads only what
// it changed ("upload_us" the upload alone).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/platform/sdl/sdl_host.h"
#include "gui/platform/sdl/sdl_host_upload.h"
#include "titlebar/menu_builder.h"
#include "titlebar/title_bar.h"
#include "titlebar/use_title_bar.h"

using namespace vostrel;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

struct THostRig {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    THostRig() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::abort();
        window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_BORDERLESS);
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer) std::abort();
    }
    ~THostRig() {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void Scene(int64_t frame) const {
        SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 200, 120, 60, 255);
        for (int i = 0; i < 200; ++i) {
            const SDL_Rect r{int((i * 97 + frame * 3) % kWidth), int((i * 53 + frame * 2) % kHeight), 40, 40};
            SDL_RenderFillRect(renderer, &r);
        }
    }
};

struct TBar {
    TSdlHost host;
    TApplication application{host};
    TForm* form = new TForm(&application);
    explicit TBar(SDL_Window* window) : host(window) {
        UseTitleBar(application);
        TTitleBar* bar = TTitleBar::Create(form);
        bar->SetCaption("Bench");
        TMenuBuilder menu;
        menu.Menu("mnuScene", "Scene", 'S').Item("itmA", "&Alpha").Item("itmB", "&Beta").Item("itmC", "&Gamma");
        bar->SetMenu(menu);
        form->Show();
    }
    void Key(SDL_Keycode key, Uint16 mods) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(host.Window());
        e.key.keysym.sym = key;
        e.key.keysym.mod = mods;
        host.HandleEvent(e);
        e.type = SDL_KEYUP;
        host.HandleEvent(e);
    }
};

void BM_HostFrameAlone(benchmark::State& state) {
    THostRig rig;
    int64_t frame = 0;
    for (auto _ : state) {
        rig.Scene(frame++);
        SDL_RenderPresent(rig.renderer);
    }
}

// A frame with the bar idle: the library's part (a pointer move over the
// host's content, Draw and the upload: library_us), then the texture drawn
// over the scene and presented.
void BM_HostFrameIdleBar(benchmark::State& state) {
    THostRig rig;
    TBar bar(rig.window);
    THostTexture overlay(rig.renderer);
    overlay.Upload(bar.host.Image(), bar.host.Draw());
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = SDL_GetWindowID(rig.window);
    int64_t frame = 0, rects = 0;
    double library = 0;
    for (auto _ : state) {
        rig.Scene(frame);
        const auto start = std::chrono::steady_clock::now();
        move.motion.x = int(400 + frame % 200);
        move.motion.y = 600;
        bar.host.HandleEvent(move);
        const std::vector<THostRect>& drawn = bar.host.Draw();
        rects += int64_t(drawn.size());
        overlay.Upload(bar.host.Image(), drawn);
        library += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        // Blending the texture over the frame is the renderer's work, done
        // at the present: it is in the frame's time, not in library_us.
        overlay.Draw();
        SDL_RenderPresent(rig.renderer);
        ++frame;
    }
    state.counters["library_us"] = benchmark::Counter(library / double(state.iterations()));
    state.counters["rects"] = benchmark::Counter(double(rects) / double(state.iterations()));
}

// A menu step: Down moves the highlight in the open panel; Draw paints it
// and only its rectangle goes up.
void BM_MenuStepUpload(benchmark::State& state) {
    THostRig rig;
    TBar bar(rig.window);
    THostTexture overlay(rig.renderer);
    overlay.Upload(bar.host.Image(), bar.host.Draw());
    bar.Key(SDLK_s, KMOD_LALT);
    overlay.Upload(bar.host.Image(), bar.host.Draw());
    double upload = 0, pixels = 0;
    for (auto _ : state) {
        bar.Key(SDLK_DOWN, 0);
        const std::vector<THostRect>& drawn = bar.host.Draw();
        const auto start = std::chrono::steady_clock::now();
        overlay.Upload(bar.host.Image(), drawn);
        upload += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        for (const THostRect& r : drawn) pixels += double(r.W) * r.H;
    }
    state.counters["upload_us"] = benchmark::Counter(upload / double(state.iterations()));
    state.counters["pixels"] = benchmark::Counter(pixels / double(state.iterations()));
}

BENCHMARK(BM_HostFrameAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostFrameIdleBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuStepUpload)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
