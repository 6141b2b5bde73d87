#pragma once
#include <string>

typedef struct _cairo cairo_t;

namespace vostrel {

// Drawn fallbacks for fonts that may be missing.
//
// Some text is really a row of pictures in a symbol font (the caption
// buttons). Where fontconfig finds no font of that family, pango would
// draw some other font's letters instead, so the program may register a
// drawer for the family: text in it is then laid out as one em square (the
// font size) per character, the row aligned in the text rectangle like
// text, and each character handed to the drawer with its square. The
// canvas does the layout, the colour and the rounding to device pixels;
// what each character looks like is the registering code's business.

/// Draws character `ch` in the s-by-s box whose top left is (x, y), in cr's
/// current source. It draws nothing for a character it has no shape for.
using TGlyphDrawer = void (*)(cairo_t* cr, char ch, double x, double y, double s);

/// Text in `family` (any case) is drawn by `draw` whenever no such font is
/// installed. Registering a family again replaces its drawer; null removes it.
void SetFontFallback(const std::string& family, TGlyphDrawer draw);

/// The drawer for text in `family` if its fallback is in force (a drawer
/// registered and no such font installed), else null.
TGlyphDrawer ActiveFontFallback(const std::string& family);

/// Whether fontconfig finds a font of exactly this family (any case);
/// looked up once per family.
bool FontFamilyInstalled(const std::string& family);

}  // namespace vostrel
