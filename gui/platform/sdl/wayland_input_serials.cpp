// The link's keyboard and touch screen: bound only to learn the serials
// of key presses and touches on the client's surfaces, which SDL 2.26
// keeps to itself and which a request on behalf of that input (the window
// menu, a move by touch) must name. Everything else they hear is dropped.
#include <unistd.h>
#include <wayland-client.h>

#include "gui/platform/sdl/internal/wayland_popup_link.h"

namespace vostrel {

namespace {

// The compositor hands over a keymap descriptor that is never read; closing it here keeps each
// keymap event from leaking a file descriptor.
void Keymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); }
void KeyEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void KeyLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void Modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void RepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}
void TouchMotion(void*, wl_touch*, uint32_t, int32_t, wl_fixed_t, wl_fixed_t) {}
void TouchFrame(void*, wl_touch*) {}
void TouchShape(void*, wl_touch*, int32_t, wl_fixed_t, wl_fixed_t) {}
void TouchOrientation(void*, wl_touch*, int32_t, wl_fixed_t) {}

}  // namespace

// Runs on every capability event. Each device is bound when the seat gains it and released when
// the seat loses it; a repeated event changes nothing, so a device is never bound twice.
void TWaylandPopupLink::TakeKeyboardAndTouch(uint32_t caps) {
    struct TSerials {
        // Only presses set the serial. A release leaves the last press's serial in place.
        static void Key(void* data, wl_keyboard*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
            if (state == WL_KEYBOARD_KEY_STATE_PRESSED) static_cast<TWaylandPopupLink*>(data)->fInputSerial = serial;
        }
        static void Down(void* data, wl_touch*, uint32_t serial, uint32_t, wl_surface*, int32_t, wl_fixed_t, wl_fixed_t) {
            auto* self = static_cast<TWaylandPopupLink*>(data);
            // A touch-down sets both serials. fTouchesDown counts the fingers currently down.
            self->fInputSerial = self->fTouchSerial = serial;
            ++self->fTouchesDown;
        }
        static void Up(void* data, wl_touch*, uint32_t, uint32_t, int32_t) {
            auto* self = static_cast<TWaylandPopupLink*>(data);
            // An up with no matching down, such as a finger placed before the touch was bound,
            // must not wrap the unsigned count below zero.
            if (self->fTouchesDown > 0) --self->fTouchesDown;
        }
        // A cancelled sequence sends no ups, so every finger is counted as lifted.
        static void Cancel(void* data, wl_touch*) { static_cast<TWaylandPopupLink*>(data)->fTouchesDown = 0; }
    };
    const bool keyboard = (caps & WL_SEAT_CAPABILITY_KEYBOARD) != 0, touch = (caps & WL_SEAT_CAPABILITY_TOUCH) != 0;
    if (keyboard && !fKeyboard) {
        fKeyboard = wl_seat_get_keyboard(fSeat);
        // The initialiser follows wl_keyboard_listener's field order: keymap, enter, leave, key,
        // modifiers, repeat_info.
        static const wl_keyboard_listener kKeyboard = {&Keymap, &KeyEnter, &KeyLeave, &TSerials::Key, &Modifiers,
                                                       &RepeatInfo};
        wl_keyboard_add_listener(fKeyboard, &kKeyboard, this);
    } else if (!keyboard && fKeyboard) {
        wl_keyboard_release(fKeyboard);
        fKeyboard = nullptr;
    }
    if (touch && !fTouch) {
        fTouch = wl_seat_get_touch(fSeat);
        // The initialiser follows wl_touch_listener's order: down, up, motion, frame, cancel,
        // shape, orientation.
        static const wl_touch_listener kTouch = {&TSerials::Down, &TSerials::Up,  &TouchMotion,     &TouchFrame,
                                                 &TSerials::Cancel, &TouchShape, &TouchOrientation};
        wl_touch_add_listener(fTouch, &kTouch, this);
    } else if (!touch && fTouch) {
        wl_touch_release(fTouch);
        fTouch = nullptr;
        // After a release no ups arrive, so a stale count would outlive the device.
        fTouchesDown = 0;
    }
}

}  // namespace vostrel
