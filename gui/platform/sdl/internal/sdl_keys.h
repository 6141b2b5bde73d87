#pragma once
#include <SDL.h>

#include "gui/core/events.h"

namespace vostrel {

/// The key an SDL key event names, vkNone for keys the program has no name
/// for (they are not delivered).
TKeyCode KeyFromSdl(SDL_Keycode sym);
/// The Shift, Ctrl and Alt part of an SDL modifier state.
TShiftState ShiftFromSdlMods(Uint16 mods);
/// Whether text typed with these modifiers held is a shortcut rather than
/// text (Ctrl, or the left Alt; the right one is AltGr on many layouts).
bool TypesNoText(Uint16 mods);

}  // namespace vostrel
