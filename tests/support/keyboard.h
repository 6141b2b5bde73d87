#pragma once
#include <initializer_list>
#include "gui/core/keys.h"
#include "gui/platform/offscreen/offscreen_platform.h"

namespace vostrel {

// Keys as a user types them on the window: each pressed and released.
inline void PressKeys(TOffscreenWindow& window, std::initializer_list<TKeyCode> keys) {
    for (TKeyCode k : keys) window.KeyPress(k);
}

// Alt held down, the key pressed and released with it, Alt let go.
inline void PressWithAlt(TOffscreenWindow& window, TKeyCode key) {
    window.KeyDown(vkMenu, TShiftState::ssAlt);
    window.KeyPress(key, TShiftState::ssAlt);
    window.KeyUp(vkMenu);
}

}  // namespace vostrel
