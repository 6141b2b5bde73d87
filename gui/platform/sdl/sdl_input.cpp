/*
 * Converts SDL's mouse buttons, modifier state, cursors, key events and wait times into the
 * library's own types and units.
 */
#include "gui/platform/sdl/internal/sdl_input.h"

#include <algorithm>
#include <climits>
#include <string>

#include "gui/platform/sdl/internal/sdl_keys.h"

namespace vostrel {

TShiftState SdlShiftState(uint32_t buttons) {
    // Modifiers come from SDL's current state, not from an event; the held buttons come from the
    // mask passed in.
    TShiftState s = ShiftFromSdlMods(static_cast<Uint16>(SDL_GetModState()));
    if (buttons & SDL_BUTTON_LMASK) s = s | TShiftState::ssLeft;
    if (buttons & SDL_BUTTON_RMASK) s = s | TShiftState::ssRight;
    if (buttons & SDL_BUTTON_MMASK) s = s | TShiftState::ssMiddle;
    return s;
}

std::optional<TMouseButton> SdlMouseButton(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return TMouseButton::mbLeft;
        case SDL_BUTTON_RIGHT: return TMouseButton::mbRight;
        case SDL_BUTTON_MIDDLE: return TMouseButton::mbMiddle;
        // Side buttons give nullopt, and callers drop such events.
        default: return std::nullopt;
    }
}

SDL_SystemCursor SdlSystemCursor(TCursor cursor) {
    switch (cursor) {
        case crIBeam: return SDL_SYSTEM_CURSOR_IBEAM;
        case crHandPoint: return SDL_SYSTEM_CURSOR_HAND;
        case crSizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
        case crSizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
        case crSizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
        case crSizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
        case crSizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
        // Any cursor without an SDL counterpart shows as the arrow.
        default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

TRawKey SdlRawKey(const SDL_KeyboardEvent& key) {
    const bool press = key.type == SDL_KEYDOWN;
    const SDL_Keycode sym = key.keysym.sym;
    // Only presses of printable ASCII keycodes, 0x20 to 0x7e, carry text: 'a' gives "a"; releases
    // and other keys give empty text.
    const std::string text = press && sym >= 0x20 && sym < 0x7f ? std::string(1, char(sym)) : std::string();
    TRawKey raw = RawKeyFor(KeyFromSdl(sym), press, ShiftFromSdlMods(key.keysym.mod), text);
    raw.time = key.timestamp;
    return raw;
}

int SdlWaitMs(int64_t leftMicros) {
    // Rounds up to whole milliseconds so the wait never ends before the deadline: 1500 µs gives 2
    // ms, 1000 gives 1, negative gives 0, and huge values stop at INT_MAX.
    return int(std::min<int64_t>((std::max<int64_t>(0, leftMicros) + 999) / 1000, INT_MAX));
}

}  // namespace vostrel
