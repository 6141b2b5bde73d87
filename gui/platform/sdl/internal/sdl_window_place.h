#pragma once
// Where an SDL window is and where the program asked it to go; shared by
// the platform's own windows and a host's window. Internal to the SDL platform.
#include <cstdint>
#include <optional>

#include "gui/core/geometry.h"
#include "gui/platform/backend.h"
#include "gui/platform/window_scale.h"

struct SDL_Window;

namespace vostrel {

/// Moves go through the window manager and are confirmed later. Until the
/// confirmation of the last one arrives, the place asked for is the answer:
/// otherwise a late confirmation of an earlier move would be read back, and
/// a drag that sets Left then Top would lose steps. Places are logical
/// pixels; k is SDL's window units per logical pixel.
class TSdlWindowPlace {
public:
    /// The window whose place this keeps (it may be set again while none is asked).
    void SetWindow(SDL_Window* window) { fWindow = window; }
    /// The window's place on the screen, in logical pixels.
    TWindowPos Position(double k) const;
    /// Where the client area's top-left corner is, in SDL's units.
    TWindowPos ScreenOrigin() const;
    /// Moves the window to a logical place.
    void SetPosition(TWindowPos pos, double k);
    /// Whether the program moved the window a moment ago.
    bool RecentlyMoved() const;
    /// The pointer in logical client coordinates for an event reported at
    /// (x, y) in SDL's units. Shortly after the program moved the window (a
    /// drag), the event's own coordinates may be relative to where the
    /// window was; the pointer's place on the screen less the place asked
    /// for is then the right answer.
    TPointF ClientPointer(int x, int y, double k) const;
    /// The window manager reports where the window now is (SDL's units):
    /// true when it moved from where it was last known to be.
    bool Moved(TWindowPos pos);
    /// The pointer's place on the screen, in SDL's units.
    static TWindowPos GlobalPointer();
    /// The pointer's place on the screen when the form last heard of it
    /// during a drag, for catching up on motion SDL did not report.
    std::optional<TWindowPos> lastGlobal;

private:
    /// A move asked for recently and not yet confirmed.
    bool MovePending() const;

    SDL_Window* fWindow = nullptr;
    /// A move asked for and not yet confirmed (SDL's units), and when it was
    /// asked for; and the last place asked for, logical and in SDL's units.
    std::optional<TWindowPos> fRequested;
    TWindowPlace fPlace;
    uint64_t fRequestedAt = 0;
    TWindowPos fLastRequested{};
    /// Where the window manager last said the window is, once it said.
    std::optional<TWindowPos> fKnownPos;
};

}  // namespace vostrel
