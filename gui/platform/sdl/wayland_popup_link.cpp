/*
 * Keeps one shared connection per Wayland display for popup surfaces that SDL does not own, and
 * routes the pointer's events on those surfaces to the targets registered for them. For() caches
 * each link weakly by display and builds a new one through Bind(). Bind() binds the compositor,
 * shm, xdg_wm_base, seat and viewporter on a private event queue, then moves every bound proxy
 * back to the default queue, so SDL's own dispatch drives them from then on. Route and Unroute
 * keep the surface-to-target map that Focused, and through it every pointer handler, consults.
 * Pointer, keyboard and touch presses all record fInputSerial, and entering a popup sets a themed
 * cursor whose size follows the target's scale.
 */
#include "gui/platform/sdl/internal/wayland_popup_link.h"

#include <SDL_mouse.h>
#include <wayland-client.h>
#include <wayland-cursor.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "viewporter-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace vostrel {

namespace {

// Linux input codes (linux/input-event-codes.h) of the buttons SDL names.
int SdlButton(uint32_t code) {
    // Any code not listed maps to 0, and Button drops those events.
    switch (code) {
        case 0x110: return SDL_BUTTON_LEFT;
        case 0x111: return SDL_BUTTON_RIGHT;
        case 0x112: return SDL_BUTTON_MIDDLE;
        case 0x113: return SDL_BUTTON_X1;
        case 0x114: return SDL_BUTTON_X2;
        default: return 0;
    }
}

// A continuous scroll of this many surface units counts as one wheel click
// (libinput's figure, which compositors pass on).
constexpr float kUnitsPerClick = 10.0f;

}  // namespace

std::shared_ptr<TWaylandPopupLink> TWaylandPopupLink::For(wl_display* display) {
    // The cache holds weak pointers, so a link dies with its last holder and the next call builds
    // a fresh one. A failed Bind caches nothing: the empty entry that operator[] left behind is
    // found empty on the next call, which tries again.
    static std::map<wl_display*, std::weak_ptr<TWaylandPopupLink>> links;
    if (!display) return nullptr;
    if (auto link = links[display].lock()) return link;
    std::shared_ptr<TWaylandPopupLink> link(new TWaylandPopupLink(display));
    if (!link->Bind()) return nullptr;
    links[display] = link;
    return link;
}

TWaylandPopupLink::TWaylandPopupLink(wl_display* display) : fDisplay(display) {}

bool TWaylandPopupLink::Bind() {
    // A private queue means the roundtrips below dispatch only this link's setup events and none
    // of SDL's queued events. The display wrapper puts the registry on that queue without moving
    // the real display.
    fQueue = wl_display_create_queue(fDisplay);
    fDisplaySetup = static_cast<wl_display*>(wl_proxy_create_wrapper(fDisplay));
    if (!fQueue || !fDisplaySetup) return false;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(fDisplaySetup), fQueue);
    wl_registry* registry = wl_display_get_registry(fDisplaySetup);
    static const wl_registry_listener kRegistry = {&Global, &GlobalRemove};
    wl_registry_add_listener(registry, &kRegistry, this);
    // The globals, then what the seat has.
    const bool bound = wl_display_roundtrip_queue(fDisplay, fQueue) >= 0 && wl_display_roundtrip_queue(fDisplay, fQueue) >= 0;
    // Globals that come and go later are of no concern to the popups.
    wl_registry_destroy(registry);
    // The seat and viewporter are optional. The compositor, which must be at least version 4, shm
    // and wm_base are required.
    if (!bound || !fCompositor || !fShm || !fWmBase) return false;

    // This wrapper stays on fQueue after fWmBase itself moves to the default queue, so objects
    // created through it start on the private queue.
    fWmBaseSetup = static_cast<xdg_wm_base*>(wl_proxy_create_wrapper(fWmBase));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(fWmBaseSetup), fQueue);
    // Events from here on are SDL's to dispatch; a buffer made from the shm
    // starts on its queue.
    for (void* proxy : {static_cast<void*>(fWmBase), static_cast<void*>(fShm), static_cast<void*>(fCompositor),
                        static_cast<void*>(fSeat), static_cast<void*>(fPointer),
                        static_cast<void*>(fKeyboard), static_cast<void*>(fTouch)})
        if (proxy) wl_proxy_set_queue(static_cast<wl_proxy*>(proxy), nullptr);
    // Sends the binds and queue moves now rather than waiting for SDL's next flush.
    wl_display_flush(fDisplay);
    return true;
}

// Cursor themes hold buffers made from fShm and go first. Each wrapper goes before the proxy it
// wraps, and the queue goes after everything that could target it. The final flush sends the
// destroy requests.
TWaylandPopupLink::~TWaylandPopupLink() {
    for (auto& [scale, theme] : fCursorThemes) wl_cursor_theme_destroy(theme);
    if (fCursorSurface) wl_surface_destroy(fCursorSurface);
    if (fPointer) wl_pointer_release(fPointer);
    if (fKeyboard) wl_keyboard_release(fKeyboard);
    if (fTouch) wl_touch_release(fTouch);
    if (fSeat) wl_seat_release(fSeat);
    if (fViewporter) wp_viewporter_destroy(fViewporter);
    if (fWmBaseSetup) wl_proxy_wrapper_destroy(fWmBaseSetup);
    if (fWmBase) xdg_wm_base_destroy(fWmBase);
    if (fShm) wl_shm_destroy(fShm);
    if (fCompositor) wl_compositor_destroy(fCompositor);
    if (fDisplaySetup) wl_proxy_wrapper_destroy(fDisplaySetup);
    if (fQueue) wl_event_queue_destroy(fQueue);
    wl_display_flush(fDisplay);
}

void TWaylandPopupLink::Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                               uint32_t version) {
    auto* self = static_cast<TWaylandPopupLink*>(data);
    // The version is capped at both what the compositor offers and what this code handles.
    auto bind = [&](const wl_interface* what, uint32_t want) {
        return wl_registry_bind(registry, name, what, std::min(version, want));
    };
    // Only the first global of each interface is bound, and any later duplicates are ignored. A
    // compositor below version 4 leaves fCompositor null, which makes Bind fail.
    if (!std::strcmp(interface, wl_compositor_interface.name) && version >= 4 && !self->fCompositor) {
        // 4: damage in buffer pixels.
        self->fCompositor = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
    } else if (!std::strcmp(interface, wl_shm_interface.name) && !self->fShm) {
        self->fShm = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
    } else if (!std::strcmp(interface, xdg_wm_base_interface.name) && !self->fWmBase) {
        self->fWmBase = static_cast<xdg_wm_base*>(bind(&xdg_wm_base_interface, 2));
        // Unanswered pings can lead the compositor to treat the client as unresponsive.
        static const xdg_wm_base_listener kWmBase = {&Ping};
        xdg_wm_base_add_listener(self->fWmBase, &kWmBase, self);
    } else if (!std::strcmp(interface, wl_seat_interface.name) && !self->fSeat) {
        // 5: wheel clicks (axis_discrete) beside the scroll distance.
        self->fSeat = static_cast<wl_seat*>(bind(&wl_seat_interface, 5));
        // Capabilities arrives during Bind's second roundtrip, so the pointer, keyboard and touch
        // are bound while still on the private queue.
        static const wl_seat_listener kSeat = {&Capabilities, &SeatName};
        wl_seat_add_listener(self->fSeat, &kSeat, self);
    } else if (!std::strcmp(interface, wp_viewporter_interface.name) && !self->fViewporter) {
        self->fViewporter = static_cast<wp_viewporter*>(bind(&wp_viewporter_interface, 1));
    }
}

void TWaylandPopupLink::GlobalRemove(void*, wl_registry*, uint32_t) {}

void TWaylandPopupLink::Ping(void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); }

void TWaylandPopupLink::Capabilities(void* data, wl_seat*, uint32_t caps) {
    static_cast<TWaylandPopupLink*>(data)->TakePointer((caps & WL_SEAT_CAPABILITY_POINTER) != 0);
    static_cast<TWaylandPopupLink*>(data)->TakeKeyboardAndTouch(caps);
}

void TWaylandPopupLink::SeatName(void*, wl_seat*, const char*) {}

void TWaylandPopupLink::TakePointer(bool has) {
    // Nothing changes when the capability matches what is held.
    if (has == (fPointer != nullptr)) return;
    if (!has) {
        wl_pointer_release(fPointer);
        fPointer = nullptr;
        // No Leave will arrive after the release, so the focus is dropped here.
        fFocus = nullptr;
        return;
    }
    fPointer = wl_seat_get_pointer(fSeat);
    // Events newer than the seat's bound version 5 are never sent, so listener slots past these
    // are never called.
    static const wl_pointer_listener kPointer = {&Enter,      &Leave,    &Motion,       &Button,      &Axis,
                                                 &Frame,      &AxisSource, &AxisStop, &AxisDiscrete, &AxisValue120};
    wl_pointer_add_listener(fPointer, &kPointer, this);
}

// A second Route for the same surface replaces its target.
void TWaylandPopupLink::Route(wl_surface* surface, IPopupPointerTarget* target) { fTargets[surface] = target; }

void TWaylandPopupLink::Unroute(wl_surface* surface) {
    fTargets.erase(surface);
    // Clearing the focus keeps later pointer events from reaching a target whose surface has gone.
    if (fFocus == surface) fFocus = nullptr;
}

IPopupPointerTarget* TWaylandPopupLink::Focused() const {
    // Focused returns null when no surface is focused or the focused surface is no longer routed.
    auto it = fFocus ? fTargets.find(fFocus) : fTargets.end();
    return it == fTargets.end() ? nullptr : it->second;
}

// The pointer's events: those on surfaces that are not a popup's (SDL's
// window) are SDL's, which sees them through its own pointer.

void TWaylandPopupLink::Enter(void* data, wl_pointer*, uint32_t serial, wl_surface* surface, int32_t x,
                              int32_t y) {
    auto* self = static_cast<TWaylandPopupLink*>(data);
    // Entering SDL's own surface leaves the focus null, so every pointer event is ignored until
    // the pointer enters a routed popup.
    self->fFocus = surface && self->fTargets.count(surface) ? surface : nullptr;
    IPopupPointerTarget* target = self->Focused();
    if (!target) return;
    self->fX = float(wl_fixed_to_double(x));
    self->fY = float(wl_fixed_to_double(y));
    // Without a cursor of the surface's own the pointer may show nothing.
    self->SetCursor(serial, target->CursorScale());
    target->PointerEvent({TPopupPointer::TKind::Enter, self->fX, self->fY});
}

void TWaylandPopupLink::Leave(void* data, wl_pointer*, uint32_t, wl_surface*) {
    auto* self = static_cast<TWaylandPopupLink*>(data);
    // The target is fetched before the focus is cleared; Focused would return null afterwards.
    IPopupPointerTarget* target = self->Focused();
    self->fFocus = nullptr;
    if (target) target->PointerEvent({TPopupPointer::TKind::Leave, self->fX, self->fY});
}

void TWaylandPopupLink::Motion(void* data, wl_pointer*, uint32_t, int32_t x, int32_t y) {
    auto* self = static_cast<TWaylandPopupLink*>(data);
    IPopupPointerTarget* target = self->Focused();
    if (!target) return;
    self->fX = float(wl_fixed_to_double(x));
    self->fY = float(wl_fixed_to_double(y));
    target->PointerEvent({TPopupPointer::TKind::Motion, self->fX, self->fY});
}

void TWaylandPopupLink::Button(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t button, uint32_t state) {
    auto* self = static_cast<TWaylandPopupLink*>(data);
    // A press serial is recorded even on SDL's surfaces, so later requests can name that input.
    if (state == WL_POINTER_BUTTON_STATE_PRESSED) self->fInputSerial = serial;
    IPopupPointerTarget* target = self->Focused();
    const int sdlButton = SdlButton(button);
    if (!target || !sdlButton) return;
    const auto kind = state == WL_POINTER_BUTTON_STATE_PRESSED ? TPopupPointer::TKind::Press
                                                               : TPopupPointer::TKind::Release;
    target->PointerEvent({kind, self->fX, self->fY, sdlButton});
}

void TWaylandPopupLink::Axis(void* data, wl_pointer*, uint32_t, uint32_t axis, int32_t value) {
    auto* self = static_cast<TWaylandPopupLink*>(data);
    IPopupPointerTarget* target = self->Focused();
    // AxisDiscrete comes before Axis within a frame. The click count is taken and reset here, even
    // for a horizontal event or one with no target, so it is never applied twice.
    const float discrete = self->fDiscrete;
    self->fDiscrete = 0;
    if (!target || axis != WL_POINTER_AXIS_VERTICAL_SCROLL) return;
    // The compositor's values grow towards the user; a step away is positive.
    const float steps = discrete != 0 ? -discrete : -float(wl_fixed_to_double(value)) / kUnitsPerClick;
    target->PointerEvent({TPopupPointer::TKind::Wheel, self->fX, self->fY, 0, steps});
}

// Frame ends the group, so a click count from a frame with no vertical axis event does not carry
// into the next frame.
void TWaylandPopupLink::Frame(void* data, wl_pointer*) { static_cast<TWaylandPopupLink*>(data)->fDiscrete = 0; }
void TWaylandPopupLink::AxisSource(void*, wl_pointer*, uint32_t) {}
void TWaylandPopupLink::AxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}

void TWaylandPopupLink::AxisDiscrete(void* data, wl_pointer*, uint32_t axis, int32_t discrete) {
    if (axis == WL_POINTER_AXIS_VERTICAL_SCROLL) static_cast<TWaylandPopupLink*>(data)->fDiscrete = float(discrete);
}

void TWaylandPopupLink::AxisValue120(void*, wl_pointer*, uint32_t, int32_t) {}

// Themes are cached per scale. The size is XCURSOR_SIZE if it is positive, otherwise 24, so scale
// 2 loads a 48 px theme.
void TWaylandPopupLink::SetCursor(uint32_t serial, int scale) {
    if (!fPointer) return;
    scale = std::max(1, scale);
    wl_cursor_theme*& theme = fCursorThemes[scale];
    if (!theme) {
        const char* sizeText = std::getenv("XCURSOR_SIZE");
        const int size = sizeText && std::atoi(sizeText) > 0 ? std::atoi(sizeText) : 24;
        // With no theme installed libwayland-cursor falls back to its own arrows.
        theme = wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), size * scale, fShm);
    }
    // left_ptr is tried first and then default. Only the first image is shown, with no animation.
    wl_cursor* cursor = theme ? wl_cursor_theme_get_cursor(theme, "left_ptr") : nullptr;
    if (theme && !cursor) cursor = wl_cursor_theme_get_cursor(theme, "default");
    if (!cursor || cursor->image_count == 0) return;
    wl_cursor_image* image = cursor->images[0];
    wl_buffer* buffer = wl_cursor_image_get_buffer(image);
    if (!buffer) return;
    // A buffer scale must divide the buffer's size.
    if (image->width % unsigned(scale) || image->height % unsigned(scale)) scale = 1;
    // One cursor surface is created on first use and reused by every later call.
    if (!fCursorSurface) fCursorSurface = wl_compositor_create_surface(fCompositor);
    wl_surface_attach(fCursorSurface, buffer, 0, 0);
    wl_surface_set_buffer_scale(fCursorSurface, scale);
    wl_surface_damage_buffer(fCursorSurface, 0, 0, int32_t(image->width), int32_t(image->height));
    wl_surface_commit(fCursorSurface);
    // Hotspots come in buffer pixels and are divided by the scale into surface coordinates.
    wl_pointer_set_cursor(fPointer, serial, fCursorSurface, int32_t(image->hotspot_x) / scale,
                          int32_t(image->hotspot_y) / scale);
}

}  // namespace vostrel
