/*
 * Draws the title bar's caption-button and menu symbols as cairo shapes, for when the symbol font
 * is missing. DrawCaptionSymbol picks a shape by character, scales it to an s-by-s box and fills
 * or strokes it in the caller's current source. RegisterCaptionSymbols hands that function to the
 * canvas's font fallback for the symbol family. Shapes that change line width, cap, join or clip
 * wrap that in save/restore, so the caller's context comes back unchanged.
 */
#include "titlebar/internal/caption_symbols.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "gui/paint/font_fallback.h"

namespace vostrel {

namespace {

// Filled axis-aligned rectangles for a window outline with a thicker top.
void WindowOutlinePath(cairo_t* cr, double x, double y, double w, double h, double line, double top) {
    // The top bar is `top` high, the other sides `line` wide. Under the winding rule the
    // overlapping corners fill once; under even-odd they would cancel.
    cairo_rectangle(cr, x, y, w, top);
    cairo_rectangle(cr, x, y + h - line, w, line);
    cairo_rectangle(cr, x, y, line, h);
    cairo_rectangle(cr, x + w - line, y, line, h);
}

}  // namespace

void DrawCaptionSymbol(cairo_t* cr, char ch, double x, double y, double s) {
    const double line = std::max(1.0, std::round(s / 11));
    const double top = std::max(2.0, std::round(s * 0.2));
    switch (ch) {
        case '0': {  // minimise: a short bar near the bottom
            const double h = std::max(2.0, std::round(s * 0.18));
            // Example: s = 20 gives h 4, a bar 12 wide from x+4, spanning y+12 to y+16.
            cairo_rectangle(cr, x + std::round(s * 0.2), y + std::round(s * 0.82) - h, std::round(s * 0.6), h);
            cairo_fill(cr);
            break;
        }
        case '1': {  // maximise: a window outline
            const double a = std::round(s * 0.1);
            WindowOutlinePath(cr, x + a, y + a, s - 2 * a, s - 2 * a, line, top);
            cairo_fill(cr);
            break;
        }
        case '2': {  // restore: a window behind another
            // Example: s = 20 gives side 12, lo 2, hi 6. The front window sits at (x+2, y+6) and
            // the back one at (x+6, y+2), both inside the box.
            const double side = std::round(s * 0.62), lo = std::round(s * 0.08), hi = s - lo - side;
            const double fx = x + lo, fy = y + hi, bx = x + hi, by = y + lo;
            cairo_save(cr);
            // A region one unit larger than the box, with the front square cut out by the even-odd
            // rule. The back outline then shows only where the front window does not cover it.
            cairo_rectangle(cr, x - 1, y - 1, s + 2, s + 2);
            cairo_rectangle(cr, fx, fy, side, side);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            // Reset before drawing the outline so its overlapping rectangles fill instead of
            // cancelling. The restore below drops the clip.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            WindowOutlinePath(cr, bx, by, side, side, line, top);
            cairo_fill(cr);
            cairo_restore(cr);
            // Drawn after the restore, so the front window is unclipped.
            WindowOutlinePath(cr, fx, fy, side, side, line, top);
            cairo_fill(cr);
            break;
        }
        case 'r': {  // close: a cross
            const double a = s * 0.2, b = s * 0.8;
            cairo_save(cr);
            cairo_set_line_width(cr, std::max(1.2, s * 0.12));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_move_to(cr, x + a, y + a);
            cairo_line_to(cr, x + b, y + b);
            cairo_move_to(cr, x + b, y + a);
            cairo_line_to(cr, x + a, y + b);
            cairo_stroke(cr);
            cairo_restore(cr);
            break;
        }
        case '4': {  // a solid triangle pointing right
            cairo_move_to(cr, x + s * 0.25, y + s * 0.1);
            cairo_line_to(cr, x + s * 0.75, y + s * 0.5);
            cairo_line_to(cr, x + s * 0.25, y + s * 0.9);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        }
        case '3': {  // and left (a cascade in a right-to-left menu)
            cairo_move_to(cr, x + s * 0.75, y + s * 0.1);
            cairo_line_to(cr, x + s * 0.25, y + s * 0.5);
            cairo_line_to(cr, x + s * 0.75, y + s * 0.9);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        }
        case 'a': {  // a check mark: a short stroke down, a long one up
            cairo_save(cr);
            cairo_set_line_width(cr, std::max(1.5, s * 0.13));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_move_to(cr, x + s * 0.2, y + s * 0.52);
            cairo_line_to(cr, x + s * 0.42, y + s * 0.74);
            cairo_line_to(cr, x + s * 0.8, y + s * 0.28);
            cairo_stroke(cr);
            cairo_restore(cr);
            break;
        }
        case 'n': {  // a dot: the chosen one of a radio group
            cairo_arc(cr, x + s * 0.5, y + s * 0.5, std::max(1.5, s * 0.25), 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        }
        case '5':    // a solid triangle pointing up
        case '6': {  // and down
            // For '5' the tip (0.3) lies above the base (0.7), so the triangle points up. '6'
            // swaps the two values.
            const double tip = ch == '5' ? 0.3 : 0.7, base = ch == '5' ? 0.7 : 0.3;
            cairo_move_to(cr, x + s * 0.2, y + s * base);
            cairo_line_to(cr, x + s * 0.5, y + s * tip);
            cairo_line_to(cr, x + s * 0.8, y + s * base);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        }
        default:
            break;  // the program uses no other symbol
    }
}

// Stores the function under the symbol family's name in the fallback table.
void RegisterCaptionSymbols() { SetFontFallback(kCaptionSymbolFamily, DrawCaptionSymbol); }

}  // namespace vostrel
