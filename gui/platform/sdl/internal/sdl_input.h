#pragma once
// SDL's pointer terms in the form's; internal to the SDL platform, shared
// by its own windows and a host's.
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "gui/core/cursor.h"
#include "gui/core/events.h"

namespace vostrel {

/// The modifiers held now and the buttons of an SDL button mask.
TShiftState SdlShiftState(uint32_t buttons);
/// The form's button for an SDL button; none for the others.
std::optional<TMouseButton> SdlMouseButton(uint8_t sdlButton);
/// SDL's system cursor for a pointer shape.
SDL_SystemCursor SdlSystemCursor(TCursor cursor);

}  // namespace vostrel
