#pragma once
// The popups' own link to the compositor, shared by every popup on one
// Wayland display: the globals they need, bound on a registry of their own
// (SDL keeps its bindings to itself), and the seat's pointer, whose events
// on a popup's surface go to that popup.
//
// Bindings are made on a queue of the link's own, so that the roundtrips
// that wait for them dispatch nothing of SDL's; once made, the objects
// whose events matter afterwards (the ping, buffer releases, the pointer)
// move to the display's default queue, which SDL dispatches inside
// SDL_PumpEvents: their handlers only queue.
#include <map>
#include <memory>

#include "gui/platform/sdl/internal/popup_surface.h"

struct wl_compositor;
struct wl_cursor_theme;
struct wl_display;
struct wl_event_queue;
struct wl_keyboard;
struct wl_touch;
struct wl_pointer;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_surface;
struct wp_viewporter;
struct xdg_wm_base;

namespace vostrel {

/// What the pointer is routed to: one per popup surface.
class IPopupPointerTarget {
public:
    virtual ~IPopupPointerTarget() = default;
    /// Pointer input on the target's surface.
    virtual void PointerEvent(const TPopupPointer& event) = 0;
    /// Device pixels per logical one, rounded up: the cursor's size.
    virtual int CursorScale() const = 0;
};

/// The popups' own link to the compositor on one Wayland display: the
/// globals they need and the seat's pointer, whose events on a popup's surface
/// go to that popup.
class TWaylandPopupLink {
public:
    /// The link for a display, made on first use; null when the compositor
    /// lacks what a popup needs (wl_compositor 4, wl_shm, xdg_wm_base).
    static std::shared_ptr<TWaylandPopupLink> For(wl_display* display);
    ~TWaylandPopupLink();
    TWaylandPopupLink(const TWaylandPopupLink&) = delete;
    TWaylandPopupLink& operator=(const TWaylandPopupLink&) = delete;

    /// The display.
    wl_display* Display() const { return fDisplay; }
    /// The link's own queue, for the roundtrips of setting a popup up.
    wl_event_queue* SetupQueue() const { return fQueue; }
    /// The bound globals (the viewporter may be null).
    /// @{
    wl_compositor* Compositor() const { return fCompositor; }
    wl_shm* Shm() const { return fShm; }
    wp_viewporter* Viewporter() const { return fViewporter; }
    /// @}
    /// The xdg_wm_base as a wrapper on the setup queue: what it makes starts
    /// there.
    xdg_wm_base* WmBaseForSetup() const { return fWmBaseSetup; }

    /// The seat, and the serial of the last press, key or touch the client
    /// had on any of its surfaces (SDL's window too: the compositor sends a
    /// client's input to each of its objects for the seat), 0 before any:
    /// what a request made for an input event names it by.
    wl_seat* Seat() const { return fSeat; }
    /// See Seat.
    uint32_t InputSerial() const { return fInputSerial; }
    /// A finger is down now, and the serial it went down with.
    bool TouchHeld() const { return fTouchesDown > 0; }
    /// See TouchHeld.
    uint32_t TouchSerial() const { return fTouchSerial; }

    /// Sends the pointer's events on surface to target.
    void Route(wl_surface* surface, IPopupPointerTarget* target);
    /// Stops routing surface's events.
    void Unroute(wl_surface* surface);

private:
    explicit TWaylandPopupLink(wl_display* display);
    bool Bind();
    void TakePointer(bool has);
    /// The keyboard and the touch screen only for their serials
    /// (wayland_input_serials.cpp).
    void TakeKeyboardAndTouch(uint32_t caps);
    void SetCursor(uint32_t serial, int scale);
    IPopupPointerTarget* Focused() const;

    static void Global(void*, wl_registry*, uint32_t name, const char* interface, uint32_t version);
    static void GlobalRemove(void*, wl_registry*, uint32_t);
    static void Ping(void*, xdg_wm_base*, uint32_t serial);
    static void Capabilities(void*, wl_seat*, uint32_t caps);
    static void SeatName(void*, wl_seat*, const char*);
    static void Enter(void*, wl_pointer*, uint32_t serial, wl_surface*, int32_t x, int32_t y);
    static void Leave(void*, wl_pointer*, uint32_t serial, wl_surface*);
    static void Motion(void*, wl_pointer*, uint32_t time, int32_t x, int32_t y);
    static void Button(void*, wl_pointer*, uint32_t serial, uint32_t time, uint32_t button, uint32_t state);
    static void Axis(void*, wl_pointer*, uint32_t time, uint32_t axis, int32_t value);
    static void Frame(void*, wl_pointer*);
    static void AxisSource(void*, wl_pointer*, uint32_t);
    static void AxisStop(void*, wl_pointer*, uint32_t, uint32_t);
    static void AxisDiscrete(void*, wl_pointer*, uint32_t axis, int32_t discrete);
    static void AxisValue120(void*, wl_pointer*, uint32_t, int32_t);

    wl_display* fDisplay;
    wl_event_queue* fQueue = nullptr;
    wl_display* fDisplaySetup = nullptr;  // wrapper on fQueue
    wl_compositor* fCompositor = nullptr;
    wl_shm* fShm = nullptr;
    xdg_wm_base* fWmBase = nullptr;
    xdg_wm_base* fWmBaseSetup = nullptr;
    wl_seat* fSeat = nullptr;
    wl_pointer* fPointer = nullptr;
    wp_viewporter* fViewporter = nullptr;
    wl_keyboard* fKeyboard = nullptr;
    wl_touch* fTouch = nullptr;
    uint32_t fInputSerial = 0;
    uint32_t fTouchSerial = 0;
    int fTouchesDown = 0;

    std::map<wl_surface*, IPopupPointerTarget*> fTargets;
    wl_surface* fFocus = nullptr;  // a popup's surface the pointer is on, else null
    float fX = 0, fY = 0;
    float fDiscrete = 0;  // the wheel's clicks in this frame, before its axis event

    wl_surface* fCursorSurface = nullptr;
    std::map<int, wl_cursor_theme*> fCursorThemes;  // per scale
};

}  // namespace vostrel
