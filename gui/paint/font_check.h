#pragma once
#include <optional>
#include <string>

namespace vostrel {

// With no font at all (an empty or broken fontconfig setup) every text
// would silently vanish. This says so once, naming the font the window
// first asked for, and the program goes on: the glyphs it draws itself
// (the caption buttons' symbols) still show.

// The message for a fontconfig that lists no font, or nullopt when there
// is at least one (fontconfig then falls back to it for any family).
std::optional<std::string> NoFontMessage(const std::string& family);

// Writes NoFontMessage to standard error, the first time only.
void ReportNoFontOnce(const std::string& family);

}  // namespace vostrel
