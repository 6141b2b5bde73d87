#pragma once
#include <optional>
#include <string>

namespace vostrel {

// With no font at all (an empty or broken fontconfig setup) every text
// would silently vanish. This says so once, naming the font the window
// first asked for, and the program goes on: the glyphs it draws itself
// (the caption buttons' symbols) still show. Text is then neither shaped
// nor drawn: pango's metrics for a layout with no font are not to be
// trusted (heights read from memory it never set), so its missing-glyph
// boxes would land wherever those happen to put them.

/// The message for a fontconfig that lists no font, or nullopt when there
/// is at least one (fontconfig then falls back to it for any family).
std::optional<std::string> NoFontMessage(const std::string& family);

/// Starts loading fontconfig's configuration and font list on a thread of
/// its own, so that it overlaps what a program does before its first text
/// (building its window). Call it once the display is open: opening it may
/// fork (libdbus launching a session bus), which is unsafe while another
/// thread runs. Only the first call does anything.
void LoadFontsInBackground();

/// Waits for the load LoadFontsInBackground started, if any; from then on
/// none starts. What asks fontconfig calls it first: two loads at once
/// would each do the whole work.
void WaitForFontsLoaded();

/// Whether any font can be used, asked of fontconfig the first time only;
/// that time, a NoFontMessage goes to standard error.
bool FontsUsable(const std::string& family);

}  // namespace vostrel
