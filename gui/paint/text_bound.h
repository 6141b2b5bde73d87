#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vostrel {

/// How much of one line of text is handed to pango. Text reaches the canvas
/// from outside (a file, a caption or label a host sets, an accessible edit),
/// and pango's cost is not bounded by what can be seen: a line with no break
/// in it costs more the longer it is when wrapped, and one character carrying
/// thousands of combining marks costs the square of their number to shape.
/// Every text the canvas shapes is bound by this first (text_cache.cpp); a
/// program that wants to say that text was shortened bounds it itself, with
/// the same function, before it shows it.
///
/// A line (up to "\n", "\r" or U+2029) keeps its first kMaxShapedLineChars
/// characters, then the rest of the cluster in progress, then "…" in place
/// of what follows. A cluster (a base and what joins it: marks, format
/// characters, variation selectors, emoji modifiers, what follows a joiner or
/// a virama, conjoining jamo) keeps its first kMaxClusterChars characters and
/// loses the rest, as terminals drop the marks they have no room for. Cuts
/// fall between characters, never inside a UTF-8 sequence; bytes that are not
/// UTF-8 pass as they are, each counted as one character.
inline constexpr size_t kMaxShapedLineChars = 1024;
/// How many characters one cluster keeps.
inline constexpr size_t kMaxClusterChars = 32;

/// Text cut to the bounds, and how many lines were cut.
struct TBoundedText {
    /// The bounded text.
    std::string text;
    /// Lines that were cut or lost characters of an overlong cluster.
    size_t shortenedLines = 0;
};

/// The text within the bounds above: long lines and clusters cut.
TBoundedText BoundForShaping(std::string_view text);
/// Whether BoundForShaping would change the text, found without copying it.
bool ExceedsShapingBound(std::string_view text);

}  // namespace vostrel
