#pragma once

typedef struct _cairo cairo_t;

namespace vostrel {

// The title bar's caption buttons and menu arrows are characters of the
// "Webdings" symbol font. Where that font is not installed, these shapes
// stand in for the characters the program uses:
//   '0' minimise, '1' maximise, '2' restore, 'r' close, '4' a right arrow, '3' a left one,
//   'a' a check mark and 'n' a dot (a menu's check and radio items).
//   '5' and '6' arrows up and down (a scrolling menu's strips).

// The family the caption symbols are set in.
inline constexpr const char* kCaptionSymbolFamily = "Webdings";

// Draws one symbol in the s-by-s box whose top left is (x, y), in cr's
// current source; nothing for any other character. Strokes are rounded to
// whole units, so the canvas hands device coordinates when it can.
void DrawCaptionSymbol(cairo_t* cr, char ch, double x, double y, double s);

// Registers DrawCaptionSymbol as the canvas's fallback for the symbol
// family (gui/paint/font_fallback.h). The title bar does so when it is
// made; doing it again changes nothing.
void RegisterCaptionSymbols();

}  // namespace vostrel
