#pragma once
#include <string>
#include "gui/core/events.h"
#include "gui/core/keys.h"
#include "gui/platform/backend.h"

namespace vostrel {

/// The raw key a display would report for one of the program's keys, where
/// the window system's own report is not at hand (the offscreen platform,
/// a display that is not X11): its keysym and modifier mask, no hardware code.
TRawKey RawKeyFor(TKeyCode key, bool press, TShiftState shift, const std::string& text = "");

}  // namespace vostrel
