#pragma once
#include <pango/pangocairo.h>

#include <string>

#include "gui/paint/text_settings.h"

namespace vostrel {

// Shaped text kept for the life of the program: shaping the same caption
// every frame would cost far more than keeping it. One pango context serves
// every canvas; it follows the font options and the scale (not the
// translation) of the cairo context it is asked for, and layouts shaped
// under other settings notice and shape again.

/// A layout of `text` in `font`, shaped for cr: of the text as
/// BoundForShaping leaves it (text_bound.h), whatever its source. wrapWidth >= 0 wraps the
/// text at that width and aligns its lines by `horz`; -1 leaves it on one
/// line. underlineAt >= 0 underlines the one character starting at that
/// byte offset (one past the end, or inside a character, underlines
/// nothing). ellipsizeAt >= 0 (with no wrapping) cuts a line wider than
/// that with "…" at its end. The cache owns the layout: it stays valid
/// until the next call.
/// Null when there is no font at all (font_check.h): there is nothing to
/// shape the text with, and the caller draws and measures nothing.
PangoLayout* CachedLayout(cairo_t* cr, const std::string& text, const TFont& font, int wrapWidth, TTextAlign horz,
                          int underlineAt = -1, int ellipsizeAt = -1);

/// The direction of text that has none of its own (digits, punctuation, an
/// empty line): the program's. Text with letters of a script takes that
/// script's direction whatever this is.
void SetTextBaseDirection(TBiDiMode mode);

}  // namespace vostrel
