/*
 * Keeps one native surface for each popup area the form reports, made as a Wayland popup when SDL
 * runs on Wayland and as a popup window otherwise, and paints the form into them. Paint compares
 * the new list of areas with the shown one, keeps the matching prefix and remakes the rest, and
 * gives each new surface a serial that ties its pointer callback to its entry. On Wayland, pointer
 * input arrives through Queue during the display's dispatch and is moved into client coordinates;
 * a pushed wake event makes the loop collect it with TakeInput, which also tracks whether the
 * pointer is inside a popup.
 */
#include "gui/platform/sdl/internal/sdl_popups.h"

#include <SDL.h>

#include <cmath>
#include <string_view>

#include "gui/form/form.h"
#include "gui/form/internal/form_painter.h"
#include "gui/platform/sdl/internal/sdl_surface.h"
#include "gui/platform/sdl/internal/sdl_window_popup.h"

namespace vostrel {


TSdlPopups::TSdlPopups(TForm& form, SDL_Window* owner, uint32_t wakeEvent)
    : fForm(form), fOwner(owner), fWakeEvent(wakeEvent) {
    fWayland = SdlOnWayland();
    const char* driver = SDL_GetCurrentVideoDriver();
#ifdef VOSTREL_WAYLAND_POPUPS
    // With Wayland popups built in, popups work on Wayland or X11; otherwise only on X11. Any
    // other driver, or none, leaves fAvailable false, and Paint then does nothing.
    fAvailable = driver && (fWayland || std::string_view(driver) == "x11");
#else
    fAvailable = driver && std::string_view(driver) == "x11";
#endif
}

TSdlPopups::~TSdlPopups() { Clear(); }

std::unique_ptr<IPopupSurface> TSdlPopups::MakeSurface(uint64_t serial) {
    if (!fWayland) return std::make_unique<TSdlWindowPopup>(fOwner);
    // The callback holds the serial rather than the entry, so input from a surface whose entry has
    // been replaced matches no serial in Queue and is dropped.
    return CreateWaylandPopup(fOwner, [this, serial](const TPopupPointer& p) { Queue(serial, p); });
}

void TSdlPopups::Queue(uint64_t serial, TPopupPointer pointer) {
    // Inside the display's dispatch: only noted here, delivered by the loop.
    for (const TShown& s : fShown)
        if (s.serial == serial) {
            // The pointer comes relative to the popup; adding the shown rectangle's origin makes
            // it relative to the window's client area.
            pointer.x += s.shown.Left;
            pointer.y += s.shown.Top;
            fInput.push_back({pointer});
            SDL_Event wake{};
            wake.type = fWakeEvent;
            SDL_PushEvent(&wake);
            return;
        }
}

std::deque<TSdlPopups::TInput> TSdlPopups::TakeInput() {
    for (const TInput& in : fInput) {
        // When the queue holds several Enter and Leave events, the last one decides
        // fPointerInside.
        if (in.pointer.kind == TPopupPointer::TKind::Enter) fPointerInside = true;
        if (in.pointer.kind == TPopupPointer::TKind::Leave) fPointerInside = false;
    }
    return std::exchange(fInput, {});
}

void TSdlPopups::Paint(double scale, const TRectF& damage, int64_t nowMicros) {
    if (!fAvailable) return;
    std::vector<TShown> next;
    for (const TPopupArea& area : PopupAreas(fForm)) {
        TShown& s = next.emplace_back();
        s.area = area;
        s.shown = OnDevicePixels(area.Rect, scale);
        s.scale = scale;
    }
    // Popups stay as they are up to the first that differs; from there on
    // they are made anew, children before parents going (a Wayland popup
    // must not outlive its parent) and parents before children coming.
    size_t same = 0;
    while (same < next.size() && same < fShown.size() && next[same].Same(fShown[same])) ++same;
    while (fShown.size() > same) fShown.pop_back();
    for (size_t i = 0; i < next.size(); ++i) {
        TShown& s = next[i];
        TRectF paint = damage;
        if (i < same) {
            s.serial = fShown[i].serial;
            s.surface = std::move(fShown[i].surface);
        } else {
            // A new surface gets a fresh serial and is painted whole, since nothing has been drawn
            // into it; its parent's surface is looked up by index in the new list.
            s.serial = ++fSerials;
            s.surface = MakeSurface(s.serial);
            IPopupSurface* parent = s.area.Parent >= 0 ? next[size_t(s.area.Parent)].surface.get() : nullptr;
            // A surface that cannot be placed is dropped, leaving its entry without a surface, so
            // Owns, ClientPoint and Exposed pass over it.
            if (s.surface && !s.surface->Place(s.shown, scale, parent)) s.surface.reset();
            paint = s.shown;
        }
        if (!s.surface || !s.surface->Image()) continue;
        s.surface->Present(PaintFormAreaAtScale(fForm, s.surface->Image(), scale, s.shown, paint, nowMicros));
    }
    fShown = std::move(next);
}

void TSdlPopups::Clear() {
    while (!fShown.empty()) fShown.pop_back();
    fPointerInside = false;
}

bool TSdlPopups::Owns(uint32_t sdlWindowId) const {
    // SDL uses window id 0 for no window, so it never counts as a popup.
    if (sdlWindowId == 0) return false;
    for (const TShown& s : fShown)
        if (s.surface && s.surface->SdlWindowId() == sdlWindowId) return true;
    return false;
}

std::optional<TPointF> TSdlPopups::ClientPoint(uint32_t sdlWindowId, int x, int y) const {
    for (const TShown& s : fShown)
        if (s.surface && sdlWindowId != 0 && s.surface->SdlWindowId() == sdlWindowId)
            return TPointF{float(s.shown.Left + x / s.scale), float(s.shown.Top + y / s.scale)};
    return std::nullopt;
}

void TSdlPopups::Exposed(uint32_t sdlWindowId) {
    for (const TShown& s : fShown)
        if (s.surface && sdlWindowId != 0 && s.surface->SdlWindowId() == sdlWindowId) fForm.InvalidateRect(s.shown);
}

bool TSdlPopups::HavePointer() const {
    if (fPointerInside) return true;
    // Without a queued Enter, SDL's mouse focus resting on a popup's window also counts.
    SDL_Window* focus = SDL_GetMouseFocus();
    return focus && Owns(SDL_GetWindowID(focus));
}


}  // namespace vostrel
