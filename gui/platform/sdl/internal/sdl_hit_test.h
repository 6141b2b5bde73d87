#pragma once
// SDL's hit test for one window, answered by the form's FrameHitAt;
// internal to the SDL platform.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace vostrel {

class TForm;
class IPlatform;

/// SDL 2 asks the hit test on each left press (X11, Wayland; on Wayland on
/// the release too, which is always answered Normal). A resize or
/// drag answer hands the press to the window manager and SDL passes no
/// event for it; the form still has to hear of a press that starts a drag,
/// or a double-click on a dragging area could never be seen. So a drag
/// answer also posts a "taken press" for the platform to deliver, and the
/// second press of a double-click is answered Normal instead, so that it
/// reaches the form as an ordinary press and starts no move.
class TSdlHitTest {
public:
    /// unitsPerLogical: SDL's window units per logical pixel, as it is now.
    TSdlHitTest(TForm& form, const IPlatform& platform, std::function<double()> unitsPerLogical)
        : fForm(form), fPlatform(platform), fUnitsPerLogical(std::move(unitsPerLogical)) {}
    /// Makes this the window's hit test; false when the video driver has none.
    bool Install(SDL_Window* window);
    /// SDL's question: what a left press at (x, y), in SDL's window units, does.
    SDL_HitTestResult Answer(SDL_Window* window, int x, int y);
    /// Where the form answers Normal, asks this one (a host's own hit test).
    void ChainTo(SDL_HitTest next, void* data) {
        fNext = next;
        fNextData = data;
    }

private:
    TForm& fForm;
    const IPlatform& fPlatform;
    std::function<double()> fUnitsPerLogical;
    struct TPress {
        int64_t time;
        int x, y;
    };
    std::optional<TPress> fLastDrag;
    SDL_HitTest fNext = nullptr;
    void* fNextData = nullptr;
};

/// A press the window manager took for a move, at client (x, y) in SDL's
/// window units.
struct TTakenPress {
    /// The SDL window it was in.
    uint32_t windowId = 0;
    /// Where, in SDL's window units.
    /// @{
    int x = 0, y = 0;
    /// @}
};
/// The taken press an event carries, if it is one.
std::optional<TTakenPress> TakenPress(const SDL_Event& e);
/// The form hears of it as a left press and release at the place.
void DeliverTakenPress(TForm& form, const TTakenPress& press, double unitsPerLogical);

}  // namespace vostrel
