/*
 * Builds the key report a display would give for one of the program's keys. KeysymFor maps the key
 * code to an X11 keysym, and RawKeyFor adds the press flag, an X modifier mask taken from the
 * shift state, and the typed text.
 */
#include "gui/platform/raw_key.h"

#include <X11/X.h>
#include <X11/keysym.h>

namespace vostrel {

namespace {

uint32_t KeysymFor(TKeyCode key) {
    // Letters are their lower-case keysym, as an unshifted press reports them.
    if (key >= 'A' && key <= 'Z') return uint32_t(key - 'A' + XK_a);
    // Digits map by offset from XK_0, so '7' gives XK_0 + 7.
    if (key >= '0' && key <= '9') return uint32_t(key - '0' + XK_0);
    // This offset relies on vkF1 through vkF12 being consecutive, as XK_F1 through XK_F12 are;
    // vkF5 gives XK_F1 + 4.
    if (key >= vkF1 && key <= vkF12) return uint32_t(key - vkF1 + XK_F1);
    switch (key) {
        case vkBack: return XK_BackSpace;
        case vkTab: return XK_Tab;
        case vkReturn: return XK_Return;
        // Modifier keys report their left-hand keysyms.
        case vkShift: return XK_Shift_L;
        case vkControl: return XK_Control_L;
        case vkMenu: return XK_Alt_L;
        case vkEscape: return XK_Escape;
        case vkSpace: return XK_space;
        case vkPrior: return XK_Prior;
        case vkNext: return XK_Next;
        case vkEnd: return XK_End;
        case vkHome: return XK_Home;
        case vkLeft: return XK_Left;
        case vkUp: return XK_Up;
        case vkRight: return XK_Right;
        case vkDown: return XK_Down;
        case vkInsert: return XK_Insert;
        case vkDelete: return XK_Delete;
        // A key with no mapping reports XK_VoidSymbol rather than a wrong symbol.
        default: return XK_VoidSymbol;
    }
}

}  // namespace

TRawKey RawKeyFor(TKeyCode key, bool press, TShiftState shift, const std::string& text) {
    TRawKey raw;
    raw.press = press;
    raw.keysym = KeysymFor(key);
    // Each shift flag sets its own mask bit independently, and Alt becomes Mod1Mask.
    if (Has(shift, TShiftState::ssShift)) raw.modifiers |= ShiftMask;
    if (Has(shift, TShiftState::ssCtrl)) raw.modifiers |= ControlMask;
    if (Has(shift, TShiftState::ssAlt)) raw.modifiers |= Mod1Mask;
    raw.text = text;
    return raw;
}

}  // namespace vostrel
