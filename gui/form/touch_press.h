#pragma once
// What the form keeps of the finger that acts as its pointer
// (form_touch.cpp): one finger at a time; others are ignored until it lifts.
#include <cstdint>

#include "gui/core/geometry.h"

namespace vostrel {

class TTimer;

/// What the form keeps of the finger that acts as its pointer: one finger at
/// a time; others are ignored until it lifts.
struct TTouchPress {
    /// A finger that stays this close to where it went down (logical
    /// pixels) is still a tap, and a long press once held kLongPressMs.
    static constexpr float kSlop = 8;
    /// See kSlop.
    static constexpr int kLongPressMs = 500;

    /// Whether a finger is down.
    bool down = false;
    /// The finger's id, from the platform.
    int64_t id = 0;
    /// Where it went down, in client coordinates.
    TPointF start{};
    bool moved = false;        ///< went past the slop: a drag
    bool longPressed = false;  ///< held: delivered as a secondary click
    bool handedOver = false;   ///< the window manager moves the window with it
    TTimer* timer = nullptr;   ///< the long press; owned by the form, made on first use
};

}  // namespace vostrel
