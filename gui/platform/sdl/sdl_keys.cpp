/*
 * Maps SDL keycodes and modifier masks onto the library's key codes and shift states, folding left
 * and right variants together.
 */
#include "gui/platform/sdl/internal/sdl_keys.h"

namespace vostrel {

TKeyCode KeyFromSdl(SDL_Keycode sym) {
    // Letters and digits are contiguous in SDL, so the offset carries over: SDLK_c, two past
    // SDLK_a, gives vkA + 2; digits become the ASCII '0' to '9'.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<TKeyCode>(vkA + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<TKeyCode>('0' + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<TKeyCode>(vkF1 + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_BACKSPACE: return vkBack;
        case SDLK_TAB: return vkTab;
        case SDLK_RETURN:
        // The keypad's Enter counts as Return.
        case SDLK_KP_ENTER: return vkReturn;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return vkShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return vkControl;
        case SDLK_LALT:
        case SDLK_RALT: return vkMenu;
        case SDLK_ESCAPE: return vkEscape;
        case SDLK_SPACE: return vkSpace;
        case SDLK_PAGEUP: return vkPrior;
        case SDLK_PAGEDOWN: return vkNext;
        case SDLK_END: return vkEnd;
        case SDLK_HOME: return vkHome;
        case SDLK_LEFT: return vkLeft;
        case SDLK_UP: return vkUp;
        case SDLK_RIGHT: return vkRight;
        case SDLK_DOWN: return vkDown;
        case SDLK_INSERT: return vkInsert;
        case SDLK_DELETE: return vkDelete;
        // Keys mapped here to vkNone are dropped by Dispatch.
        default: return vkNone;
    }
}

TShiftState ShiftFromSdlMods(Uint16 mods) {
    TShiftState s = TShiftState::None;
    if (mods & KMOD_SHIFT) s = s | TShiftState::ssShift;
    if (mods & KMOD_CTRL) s = s | TShiftState::ssCtrl;
    if (mods & KMOD_ALT) s = s | TShiftState::ssAlt;
    return s;
}

// Any Ctrl or the left Alt means a chord, so its text is dropped; the right Alt alone is left out,
// so text typed with it still counts.
bool TypesNoText(Uint16 mods) { return (mods & (KMOD_CTRL | KMOD_LALT)) != 0; }

}  // namespace vostrel
