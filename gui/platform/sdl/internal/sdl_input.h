#pragma once
// SDL's pointer terms in the form's; internal to the SDL platform, shared
// by its own windows and a host's.
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "gui/core/cursor.h"
#include "gui/core/events.h"
#include "gui/platform/raw_key.h"

namespace vostrel {

/// The modifiers held now and the buttons of an SDL button mask.
TShiftState SdlShiftState(uint32_t buttons);
/// The form's button for an SDL button; none for the others.
std::optional<TMouseButton> SdlMouseButton(uint8_t sdlButton);
/// SDL's system cursor for a pointer shape.
SDL_SystemCursor SdlSystemCursor(TCursor cursor);
/// A key event as key listeners hear it, made from SDL's (where no raw
/// event of the display's came first).
TRawKey SdlRawKey(const SDL_KeyboardEvent& key);
/// SDL's wait, in whole milliseconds rounded up, for `leftMicros` (none
/// below 0, at most INT_MAX).
int SdlWaitMs(int64_t leftMicros);

}  // namespace vostrel
