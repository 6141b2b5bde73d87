#pragma once
// The popups of one window: one surface per popup area of its form
// (gui/form/popup_areas.h), placed, drawn and presented with the window's
// own frame, and their pointer input turned into the form's. Internal to
// the SDL platform.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "gui/form/popup_areas.h"
#include "gui/platform/sdl/internal/popup_surface.h"

struct SDL_Window;

namespace vostrel {

class TForm;

/// The popups of one window: one surface per popup area of its form, placed,
/// drawn and presented with the window's own frame, and their pointer input
/// turned into the form's.
class TSdlPopups {
public:
    /// wakeEvent: the SDL event type pushed when a Wayland popup has input
    /// queued, so that the loop wakes and drains it in order.
    TSdlPopups(TForm& form, SDL_Window* owner, uint32_t wakeEvent);
    ~TSdlPopups();
    TSdlPopups(const TSdlPopups&) = delete;
    TSdlPopups& operator=(const TSdlPopups&) = delete;

    /// Whether popups can be shown on this display at all.
    bool Available() const { return fAvailable; }
    /// Brings the popups in line with the form's areas and draws the damage
    /// (form coordinates) into them; a new or moved one is drawn whole.
    void Paint(double scale, const TRectF& damage, int64_t nowMicros);
    /// Takes every popup away (the window hid).
    void Clear();
    /// Whether no popup is shown.
    bool Empty() const { return fShown.empty(); }
    /// Whether an SDL window is one of these popups.
    bool Owns(uint32_t sdlWindowId) const;
    /// A point an SDL event gave in a popup's window units, in the form's
    /// client coordinates; null when the window is none of these.
    std::optional<TPointF> ClientPoint(uint32_t sdlWindowId, int x, int y) const;
    /// The window system lost what a popup showed: its area is drawn again.
    void Exposed(uint32_t sdlWindowId);
    /// Whether the pointer is over one of the popups now.
    bool HavePointer() const;
    /// Input a Wayland popup queued, in the form's client coordinates.
    struct TInput {
        TPopupPointer pointer;  ///< x, y: client coordinates
    };
    /// The input queued since the last call, in order.
    std::deque<TInput> TakeInput();

private:
    struct TShown {
        TPopupArea area;
        TRectF shown;  // the area on whole device pixels, logical
        double scale = 0;
        uint64_t serial = 0;  // names it to its Wayland input
        std::unique_ptr<IPopupSurface> surface;
        bool Same(const TShown& o) const {
            return area == o.area && shown == o.shown && scale == o.scale;
        }
    };
    std::unique_ptr<IPopupSurface> MakeSurface(uint64_t serial);
    void Queue(uint64_t serial, TPopupPointer pointer);

    TForm& fForm;
    SDL_Window* fOwner;
    uint32_t fWakeEvent;
    bool fAvailable = false;
    bool fWayland = false;
    std::vector<TShown> fShown;
    std::deque<TInput> fInput;
    bool fPointerInside = false;  // over a Wayland popup
    uint64_t fSerials = 0;
};

}  // namespace vostrel
