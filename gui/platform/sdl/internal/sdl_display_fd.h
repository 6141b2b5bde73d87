#pragma once
#include <optional>

struct SDL_Window;

namespace vostrel {

/// The descriptor SDL reads the display's events from (the X connection or
/// the Wayland socket), for a wait that watches more than the display. SDL
/// itself still reads it, in SDL_PumpEvents; the wait only sleeps on it.
std::optional<int> SdlDisplayFd(SDL_Window* window);

}  // namespace vostrel
