// An OpenGL program that keeps its own window, context and loop, and gets
// the title bar on top: a triangle spins under the bar, its Spin menu
// changes it. Each thing the host hears is printed, one line each.
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>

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

// OpenGL 2.1's fixed pipeline, found through SDL: nothing more to link.
struct TGl {
    // TGl gl{} starts these pointers as null, and only Load fills them.
    void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei);
    void(APIENTRY* ClearColor)(GLfloat, GLfloat, GLfloat, GLfloat);
    void(APIENTRY* Clear)(GLbitfield);
    void(APIENTRY* LoadIdentity)();
    void(APIENTRY* Rotatef)(GLfloat, GLfloat, GLfloat, GLfloat);
    void(APIENTRY* Begin)(GLenum);
    void(APIENTRY* End)();
    void(APIENTRY* Color3f)(GLfloat, GLfloat, GLfloat);
    void(APIENTRY* Vertex2f)(GLfloat, GLfloat);

    // SDL_GL_GetProcAddress needs a current context, so main calls Load only after
    // SDL_GL_CreateContext succeeds.
    bool Load() {
        bool all = true;
        auto get = [&all](auto& fn, const char* name) {
            // fn is a reference to a function pointer; remove_reference_t gives the pointer type
            // to cast the looked-up address to.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_GL_GetProcAddress(name));
            // Each lookup is assigned before the check, so every name is still looked up after a
            // failure, but one null keeps all false.
            all = all && fn;
        };
        get(Viewport, "glViewport"), get(ClearColor, "glClearColor"), get(Clear, "glClear");
        get(LoadIdentity, "glLoadIdentity"), get(Rotatef, "glRotatef"), get(Begin, "glBegin");
        get(End, "glEnd"), get(Color3f, "glColor3f"), get(Vertex2f, "glVertex2f");
        return all;
    }
    // There is no projection, so coordinates are clip space from -1 to 1 and the triangle
    // stretches with the window's aspect. It turns about the z axis by degrees.
    void Triangle(float degrees, int width, int height) const {
        Viewport(0, 0, width, height);
        ClearColor(0.08f, 0.1f, 0.16f, 1);
        Clear(GL_COLOR_BUFFER_BIT);
        // Resets the matrix each frame, so the rotation is absolute and does not add to the
        // previous frame's.
        LoadIdentity();
        Rotatef(degrees, 0, 0, 1);
        Begin(GL_TRIANGLES);
        Color3f(1, 0.3f, 0.2f), Vertex2f(0, 0.7f);
        Color3f(0.2f, 1, 0.4f), Vertex2f(-0.6f, -0.45f);
        Color3f(0.3f, 0.4f, 1), Vertex2f(0.6f, -0.45f);
        End();
    }
};

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "opengl-host: %s\n", SDL_GetError());
        return 1;
    }
    // Asks for a 2.1 context, which keeps the fixed-pipeline calls that TGl uses.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    // SDL_WINDOW_BORDERLESS means the system draws no frame; the drawn title bar takes its place.
    SDL_Window* window = SDL_CreateWindow("Spinning triangle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                                          480, SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE);
    // A context is tried only when the window exists. Either failure, or a failed Load, reaches
    // the one error message.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    TGl gl{};
    if (!context || !gl.Load()) {
        std::fprintf(stderr, "opengl-host: no OpenGL 2.1: %s\n", SDL_GetError());
        return 1;
    }
    // Swap interval 1 waits for vertical sync, so SDL_GL_SwapWindow paces the loop.
    SDL_GL_SetSwapInterval(1);
    float degrees = 0, speed = 90;
    bool running = true;
    {
        // The inner block ends the host, application and overlay before the context and window are
        // destroyed below.
        TSdlHost host(window);
        TApplication application(host);
        UseTitleBar(application);
        // The library's dark look: light text on the bar's dark band.
        application.StyleManager().SetStyleFromResource("themes/dark.style");
        auto* form = new TForm(&application);
        application.SetMainForm(form);
        TTitleBar* bar = TTitleBar::Create(form);
        bar->SetCaption("Spinning triangle");
        TMenuBuilder menu;
        menu.Menu("mnuSpin", "Spin", 'S')
                .Item("itmFaster", "&Faster")
                .Item("itmSlower", "&Slower")
                .Item("itmReverse", "&Reverse")
                .Separator()
                .Item("itmQuit", "&Quit").Shortcut("Ctrl+Q");
        bar->SetMenu(menu);
        // Captures speed and running by reference; both live outside the block. Faster turns 90
        // degrees per second into 135, Slower divides by 1.5, and Reverse negates the speed.
        bar->OnItemChosen = [&](TTitleBar&, const std::string& item) {
            std::printf("chosen %s\n", item.c_str());
            std::fflush(stdout);
            if (item == "itmFaster") speed *= 1.5f;
            if (item == "itmSlower") speed /= 1.5f;
            if (item == "itmReverse") speed = -speed;
            if (item == "itmQuit") running = false;
        };
        // A close request only ends the loop. Teardown happens after the block.
        host.OnCloseRequested = [&] {
            std::printf("close requested\n");
            std::fflush(stdout);
            running = false;
        };
        form->Show();
#ifdef VOSTREL_HAVE_ATK
        TAccessibility accessibility(application);
#endif

        // Built while the GL context is current, because it needs shaders.
        THostGlTexture overlay;
        if (!overlay.Ready()) {
            std::fprintf(stderr, "opengl-host: the overlay's shaders did not build\n");
            return 1;
        }
        Uint64 last = SDL_GetPerformanceCounter();
        while (running) {
            SDL_Event e;
            // Waits at most 16 ms for a first event, then drains the queue with SDL_PollEvent. On
            // a timeout it still draws, so the triangle keeps turning.
            if (SDL_WaitEventTimeout(&e, 16)) {
                do {
                    // continue jumps to the loop's condition, which polls the next event. Events
                    // the host takes never reach the quit or click checks.
                    if (host.HandleEvent(e)) continue;
                    if (e.type == SDL_QUIT) running = false;
                    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
                        std::printf("click %d %d\n", e.button.x, e.button.y);
                        std::fflush(stdout);
                    }
                } while (SDL_PollEvent(&e));
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            // For example, at 90 degrees per second a 16 ms frame adds 1.44 degrees. The angle is
            // never wrapped.
            degrees += speed * float(double(now - last) / double(SDL_GetPerformanceFrequency()));
            last = now;
            int width = 0, height = 0;
            // This is the drawable size in pixels, which can differ from the window size on
            // high-DPI screens.
            SDL_GL_GetDrawableSize(window, &width, &height);
            gl.Triangle(degrees, width, height);
            // Runs after the triangle is drawn, so the bar lands on top of the scene.
            overlay.Upload(host.Image(), host.Draw());
            overlay.Draw();
            SDL_GL_SwapWindow(window);
        }
    }
    // Runs only after the block, so nothing from the host still uses the context.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
