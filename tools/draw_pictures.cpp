// Draws the program's pictures (menu-item icons, the default user picture and
// the window icon) with cairo and writes them as PNG files under the
// resources folder given on the command line:
//
//     draw_pictures <repo>/resources
//
// Every picture is plain vector code, so the PNGs can be regenerated at any
// time and the window icon stays sharp at each of its sizes.

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "gui/paint/cairo_ptr.h"

using namespace vostrel;

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Colours and palette

struct Rgba {
    double r, g, b, a;
};

constexpr Rgba hex(unsigned rgb, double a = 1.0)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

// The menus are black, so outlines are mid-tone shades of their fill rather
// than near-black: they separate parts without vanishing into the background.
namespace pal {
constexpr Rgba aqua = hex(0x66E6C6);
constexpr Rgba aquaDark = hex(0x2FA88C);
constexpr Rgba aquaDeep = hex(0x1F7A66);
constexpr Rgba paper = hex(0xF5F6F2);
constexpr Rgba paperEdge = hex(0x9AA2AA);
constexpr Rgba ink = hex(0xA9B2BC);
constexpr Rgba blue = hex(0x4A8FE0);
constexpr Rgba blueDark = hex(0x2A62A8);
constexpr Rgba green = hex(0x4CC35A);
constexpr Rgba greenDark = hex(0x2B8A38);
constexpr Rgba red = hex(0xE5483F);
constexpr Rgba redDark = hex(0xA8261F);
constexpr Rgba orange = hex(0xF69E2D);
constexpr Rgba orangeDark = hex(0xB86A0C);
constexpr Rgba gold = hex(0xF5C542);
constexpr Rgba goldDark = hex(0xA87C12);
constexpr Rgba steel = hex(0xC9CED4);
constexpr Rgba steelDark = hex(0x7C848C);
constexpr Rgba cardboard = hex(0xD19A5B);
constexpr Rgba cardboardDark = hex(0x8E5C26);
constexpr Rgba white = hex(0xFFFFFF);
} // namespace pal

void set(cairo_t* cr, const Rgba& c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// ---------------------------------------------------------------------------
// Path helpers (they only build the path; the fill/stroke helpers paint it)

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts)
{
    bool first = true;
    for (auto [x, y] : pts) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// Gear outline with trapezoid teeth, plus a round hole (filled even-odd).
void gear(cairo_t* cr, double cx, double cy, double outer, double root, double hole, int teeth)
{
    const double pitch = 2 * kPi / teeth;
    cairo_new_sub_path(cr);
    for (int k = 0; k < teeth; ++k) {
        const double c = k * pitch - kPi / 2;
        cairo_arc(cr, cx, cy, root, c - 0.30 * pitch, c - 0.24 * pitch);
        cairo_arc(cr, cx, cy, outer, c - 0.15 * pitch, c + 0.15 * pitch);
        cairo_arc(cr, cx, cy, root, c + 0.24 * pitch, c + 0.70 * pitch);
    }
    cairo_close_path(cr);
    if (hole > 0)
        circle(cr, cx, cy, hole);
}

// Five-pointed star, point up.
void star(cairo_t* cr, double cx, double cy, double outer, double inner)
{
    cairo_new_sub_path(cr);
    for (int k = 0; k < 10; ++k) {
        const double a = -kPi / 2 + k * kPi / 5;
        const double r = (k % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// ---------------------------------------------------------------------------
// Paint helpers

void fillStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double width = 1.0)
{
    set(cr, fill);
    cairo_fill_preserve(cr);
    set(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fill(cairo_t* cr, const Rgba& c)
{
    set(cr, c);
    cairo_fill(cr);
}

void stroke(cairo_t* cr, const Rgba& c, double width)
{
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Fills the current path with a top-to-bottom gradient, then outlines it.
void fillGradientStroke(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom, const Rgba& line,
                        double width = 1.0)
{
    const TCairoPattern p(cairo_pattern_create_linear(0, y0, 0, y1));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    set(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A thick line stroked twice (dark then light) so it stays visible over both
// light and dark shapes.
void outlinedLine(cairo_t* cr, const Rgba& inner, const Rgba& outer, double width, double border)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, outer);
    cairo_set_line_width(cr, width + 2 * border);
    cairo_stroke_preserve(cr);
    set(cr, inner);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Centres a short piece of text on (cx, cy) using the "sans" toy font.
void centredText(cairo_t* cr, const char* text, double cx, double cy, double size, bool bold)
{
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text);
}

// ---------------------------------------------------------------------------
// Shared icon parts (28 x 28 coordinate space)

// Green "add" badge in the lower right corner of the "new"/"add" icons.
void plusBadge(cairo_t* cr, double cx = 21.5, double cy = 21.5, double r = 5.5)
{
    circle(cr, cx, cy, r);
    fillStroke(cr, pal::green, pal::greenDark);
    const double arm = r * 0.58;
    cairo_move_to(cr, cx - arm, cy);
    cairo_line_to(cr, cx + arm, cy);
    cairo_move_to(cr, cx, cy - arm);
    cairo_line_to(cr, cx, cy + arm);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    stroke(cr, pal::white, 2.0);
}

// Folder: back sheet with a tab, front sheet slightly lower.
void folder(cairo_t* cr, double x, double y, double w, double h, const Rgba& front, const Rgba& back,
            const Rgba& line)
{
    const double tabW = w * 0.40;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + 1);
    cairo_line_to(cr, x + 1, y);
    cairo_line_to(cr, x + tabW - 1.5, y);
    cairo_line_to(cr, x + tabW + 1, y + 2.5);
    cairo_line_to(cr, x + w, y + 2.5);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    fillStroke(cr, back, line);
    roundedRect(cr, x, y + 4.5, w, h - 4.5, 1.0);
    fillGradientStroke(cr, y + 4.5, y + h, front, back, line);
}

// Sheet of paper with a folded top-right corner; the fold is coloured.
void page(cairo_t* cr, double x, double y, double w, double h, double fold, const Rgba& foldFill,
          const Rgba& foldLine, double lineWidth)
{
    polygon(cr, {{x, y}, {x + w - fold, y}, {x + w, y + fold}, {x + w, y + h}, {x, y + h}});
    fillGradientStroke(cr, y, y + h, pal::paper, hex(0xDCE0E4), pal::paperEdge, lineWidth);
    polygon(cr, {{x + w - fold, y}, {x + w - fold, y + fold}, {x + w, y + fold}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillStroke(cr, foldFill, foldLine, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// Cardboard archive box (lid band over a body), drawn over whatever sticks
// out of it.
void archiveBox(cairo_t* cr)
{
    roundedRect(cr, 3.5, 15.5, 15, 10, 1);
    fillGradientStroke(cr, 15.5, 25.5, pal::cardboard, hex(0xB07A3E), pal::cardboardDark);
    roundedRect(cr, 2.5, 12.5, 17, 4, 1);
    fillStroke(cr, hex(0xE2B27A), pal::cardboardDark);
    // Handle slot.
    roundedRect(cr, 8.5, 18.5, 5, 2, 1);
    fill(cr, pal::cardboardDark);
}

// ---------------------------------------------------------------------------
// Menu-item pictures

void drawDocumentOpen(cairo_t* cr, int, int)
{
    // 80 x 80: a page with the aquamarine dog-ear and a few lines of text.
    page(cr, 15, 5, 50, 70, 18, pal::aqua, pal::aquaDark, 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Heading in aquamarine, body text in grey.
    cairo_move_to(cr, 23, 16);
    cairo_line_to(cr, 40, 16);
    stroke(cr, pal::aquaDark, 4);
    for (int i = 0; i < 7; ++i) {
        const double y = 32 + i * 6;
        const double end = (i == 3 || i == 6) ? 44 : 57;
        cairo_move_to(cr, 23, y);
        cairo_line_to(cr, end, y);
    }
    stroke(cr, pal::ink, 2.5);
}

void drawFolderNew(cairo_t* cr, int, int)
{
    folder(cr, 2.5, 5.5, 21, 16, pal::aqua, pal::aquaDark, pal::aquaDeep);
    plusBadge(cr);
}

void drawDocumentSave(cairo_t* cr, int, int)
{
    // Floppy disk with the top-right corner cut off.
    polygon(cr, {{3.5, 3.5}, {21.5, 3.5}, {24.5, 6.5}, {24.5, 24.5}, {3.5, 24.5}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillGradientStroke(cr, 3.5, 24.5, hex(0x5C9DEB), pal::blueDark, hex(0x8FBDF2));
    // Metal shutter with its slot.
    cairo_rectangle(cr, 8.5, 3.5, 11, 7);
    fillStroke(cr, pal::steel, pal::steelDark);
    cairo_rectangle(cr, 15, 5, 2.5, 4);
    fill(cr, hex(0x4A5058));
    // Label.
    roundedRect(cr, 6.5, 14.5, 15, 10, 1);
    fillStroke(cr, pal::paper, pal::paperEdge);
    cairo_move_to(cr, 9, 18);
    cairo_line_to(cr, 19, 18);
    cairo_move_to(cr, 9, 21);
    cairo_line_to(cr, 16, 21);
    stroke(cr, pal::ink, 1);
}

void drawVisualization(cairo_t* cr, int, int)
{
    const struct {
        double x, top;
        Rgba fill, line;
    } bars[] = {
        {6, 15, pal::blue, pal::blueDark},
        {11, 8, pal::green, pal::greenDark},
        {16, 12, pal::orange, pal::orangeDark},
        {21, 4, pal::red, pal::redDark},
    };
    for (const auto& b : bars) {
        cairo_rectangle(cr, b.x + 0.5, b.top + 0.5, 3, 23 - b.top);
        fillStroke(cr, b.fill, b.line);
    }
    // Axes.
    cairo_move_to(cr, 3.5, 3);
    cairo_line_to(cr, 3.5, 24.5);
    cairo_line_to(cr, 26, 24.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    stroke(cr, hex(0xD8DCE0), 1.5);
}

void drawHelpFaq(cairo_t* cr, int, int)
{
    // Speech bubble with its tail at the lower left.
    const double x = 2.5, y = 2.5, w = 23, h = 18, r = 5;
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_line_to(cr, x + 12, y + h);
    cairo_line_to(cr, x + 4, y + h + 6);
    cairo_line_to(cr, x + 6, y + h);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillGradientStroke(cr, y, y + h, hex(0x6AAAF0), pal::blueDark, hex(0x9CC7F5));
    centredText(cr, "?", 14, 11.5, 16, true);
    fill(cr, pal::white);
}

void drawLogout(cairo_t* cr, int, int)
{
    // Dark doorway in an aquamarine frame, the door leaf swung open towards
    // the viewer, and an arrow leaving through it.
    cairo_rectangle(cr, 3.5, 3.5, 12, 21);
    fillStroke(cr, hex(0x143A33), pal::aqua);
    polygon(cr, {{3.5, 3.5}, {10.5, 6}, {10.5, 26.5}, {3.5, 24.5}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillGradientStroke(cr, 3.5, 26.5, pal::aqua, pal::aquaDark, pal::aquaDeep);
    circle(cr, 9, 15.5, 1);
    fill(cr, pal::aquaDeep);
    // Arrow: shaft from inside the doorway, head outside on the right.
    polygon(cr, {{12, 12.5}, {19, 12.5}, {19, 8.5}, {25.5, 14.5}, {19, 20.5}, {19, 16.5}, {12, 16.5}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    fillStroke(cr, pal::orange, pal::orangeDark);
}

void drawColorPicker(cairo_t* cr, int, int)
{
    // Drawn along the x axis, then turned so the tip points to the lower left.
    cairo_save(cr);
    cairo_translate(cr, 15, 13);
    cairo_rotate(cr, -kPi / 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Glass tube with a tapered tip.
    polygon(cr, {{-12, 0.6}, {-12, -0.6}, {-7, -2.5}, {3, -2.5}, {3, 2.5}, {-7, 2.5}});
    fillStroke(cr, hex(0xDDEEFF), hex(0x8FA8C0));
    // Paint drawn up into the tube.
    polygon(cr, {{-11.4, 0.4}, {-11.4, -0.4}, {-7, -1.8}, {-2, -1.8}, {-2, 1.8}, {-7, 1.8}});
    fill(cr, pal::aqua);
    // Collar and rubber bulb.
    roundedRect(cr, 2.5, -4, 3, 8, 0.8);
    fillStroke(cr, pal::steel, pal::steelDark);
    roundedRect(cr, 5.5, -3.5, 8, 7, 3.5);
    fillGradientStroke(cr, -3.5, 3.5, hex(0xF07A6E), pal::redDark, pal::redDark);
    cairo_restore(cr);
    // A drop of the picked colour under the tip.
    circle(cr, 4, 25, 1.5);
    fill(cr, pal::aqua);
}

void drawBell(cairo_t* cr, int, int)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Hanging loop.
    circle(cr, 14, 4.5, 1.8);
    fillStroke(cr, pal::gold, pal::goldDark);
    // Clapper peeking out below.
    circle(cr, 14, 23.5, 2.3);
    fillStroke(cr, pal::gold, pal::goldDark);
    // Body: narrow dome that flares out at the rim.
    cairo_move_to(cr, 4, 21.5);
    cairo_curve_to(cr, 6.5, 19.5, 7.5, 17, 7.5, 13);
    cairo_curve_to(cr, 7.5, 8.8, 10.3, 6, 14, 6);
    cairo_curve_to(cr, 17.7, 6, 20.5, 8.8, 20.5, 13);
    cairo_curve_to(cr, 20.5, 17, 21.5, 19.5, 24, 21.5);
    cairo_close_path(cr);
    fillGradientStroke(cr, 6, 21.5, hex(0xFFE38A), hex(0xE0A820), pal::goldDark);
    // Highlight on the left of the dome.
    cairo_move_to(cr, 10, 17);
    cairo_curve_to(cr, 10.2, 14, 10.2, 11, 11.8, 9.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, hex(0xFFFFFF, 0.75), 1.3);
}

void drawGoNext(cairo_t* cr, int, int)
{
    circle(cr, 14, 14, 11.5);
    fillGradientStroke(cr, 2.5, 25.5, hex(0x7AE08A), pal::greenDark, hex(0x1E6E2A));
    polygon(cr, {{7, 12}, {13.5, 12}, {13.5, 7.5}, {21, 14}, {13.5, 20.5}, {13.5, 16}, {7, 16}});
    fill(cr, pal::white);
}

void drawApplicationExit(cairo_t* cr, int, int)
{
    circle(cr, 14, 14, 11.5);
    fillGradientStroke(cr, 2.5, 25.5, hex(0xF27A70), pal::redDark, hex(0x7E1A14));
    // Power symbol: a ring open at the top with a bar through the gap.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 14, 14.8, 6, -kPi / 2 + 0.75, 3 * kPi / 2 - 0.75);
    stroke(cr, pal::white, 2.2);
    cairo_move_to(cr, 14, 6.8);
    cairo_line_to(cr, 14, 13.5);
    stroke(cr, pal::white, 2.2);
}

void drawAddFiles(cairo_t* cr, int, int)
{
    // Page sticking out of the box.
    page(cr, 6.5, 2.5, 10, 13, 3.5, pal::aqua, pal::aquaDark, 1.0);
    cairo_move_to(cr, 8.5, 7.5);
    cairo_line_to(cr, 13.5, 7.5);
    cairo_move_to(cr, 8.5, 10.5);
    cairo_line_to(cr, 14.5, 10.5);
    stroke(cr, pal::ink, 1);
    archiveBox(cr);
    plusBadge(cr);
}

void drawAddFolder(cairo_t* cr, int, int)
{
    folder(cr, 4.5, 4.5, 13, 10, pal::aqua, pal::aquaDark, pal::aquaDeep);
    archiveBox(cr);
    plusBadge(cr);
}

void drawCheckSpelling(cairo_t* cr, int, int)
{
    centredText(cr, "abc", 14, 7.5, 11.5, true);
    fill(cr, hex(0xEDEFF2));
    // Tick below the letters, outlined so its edges stay crisp on black.
    cairo_move_to(cr, 7, 19);
    cairo_line_to(cr, 11.5, 23.5);
    cairo_line_to(cr, 21.5, 14.5);
    outlinedLine(cr, pal::green, pal::greenDark, 3.0, 1.0);
}

void drawPreferences(cairo_t* cr, int, int)
{
    gear(cr, 14, 14, 12.5, 9.5, 3.8, 8);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillGradientStroke(cr, 1.5, 26.5, hex(0xE2E6EA), pal::steelDark, hex(0x5A6168));
}

void drawSystemRun(cairo_t* cr, int, int)
{
    gear(cr, 11.5, 11.5, 10.5, 8, 3.2, 8);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillGradientStroke(cr, 1, 22, hex(0xE2E6EA), pal::steelDark, hex(0x5A6168));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Play triangle over the gear's lower right.
    polygon(cr, {{14.5, 12.5}, {26, 19.5}, {14.5, 26.5}});
    fillGradientStroke(cr, 12.5, 26.5, hex(0x7AE08A), pal::greenDark, hex(0xC8F5CE));
}

void drawColorLine(cairo_t* cr, int, int)
{
    // Rainbow wave ending at the pen's tip.
    const TCairoPattern p(cairo_pattern_create_linear(2, 0, 14, 0));
    const Rgba stops[] = {pal::red, pal::orange, pal::gold, pal::green, pal::blue};
    for (int i = 0; i < 5; ++i)
        cairo_pattern_add_color_stop_rgb(p.get(), i / 4.0, stops[i].r, stops[i].g, stops[i].b);
    cairo_move_to(cr, 2.5, 18);
    cairo_curve_to(cr, 4, 11, 7, 11, 8, 17);
    cairo_curve_to(cr, 9, 23, 12, 23, 13, 17);
    cairo_set_source(cr, p.get());
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);

    // Pen drawn along the x axis from its tip, then turned up and right.
    cairo_save(cr);
    cairo_translate(cr, 13, 17);
    cairo_rotate(cr, -kPi / 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    polygon(cr, {{0, 0}, {5, -2.6}, {5, 2.6}});
    fillStroke(cr, hex(0xF2D2A2), hex(0x9A7040));
    polygon(cr, {{0, 0}, {1.8, -0.95}, {1.8, 0.95}});
    fill(cr, pal::blue);
    cairo_rectangle(cr, 5, -2.6, 10, 5.2);
    fillGradientStroke(cr, -2.6, 2.6, hex(0x8CC0F5), pal::blueDark, pal::blueDark);
    roundedRect(cr, 15, -2.6, 3, 5.2, 1);
    fillStroke(cr, pal::steel, pal::steelDark);
    cairo_restore(cr);
}

void drawContactNew(cairo_t* cr, int, int)
{
    // Shoulders first, the head overlaps them.
    cairo_move_to(cr, 2.5, 25.5);
    cairo_curve_to(cr, 2.5, 18, 6, 15.5, 11.5, 15.5);
    cairo_curve_to(cr, 17, 15.5, 20.5, 18, 20.5, 25.5);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillGradientStroke(cr, 15.5, 25.5, hex(0x8CC0F5), pal::blueDark, hex(0x2A5A98));
    circle(cr, 11.5, 8.5, 5);
    fillGradientStroke(cr, 3.5, 13.5, hex(0xA8D0FA), pal::blue, hex(0x2A5A98));
    plusBadge(cr);
}

void drawBookmarkNew(cairo_t* cr, int, int)
{
    // Ribbon with a V notch at the bottom and a star on it.
    polygon(cr, {{4.5, 2.5}, {17.5, 2.5}, {17.5, 25.5}, {11, 19.5}, {4.5, 25.5}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillGradientStroke(cr, 2.5, 25.5, hex(0xF27A70), pal::redDark, hex(0x7E1A14));
    star(cr, 11, 10.5, 5, 2.1);
    fillStroke(cr, pal::gold, pal::goldDark, 0.8);
    plusBadge(cr);
}

// ---------------------------------------------------------------------------
// User picture

void drawUserPicture(cairo_t* cr, int w, int h)
{
    // The picture is shown stretched into a square, so draw on a square
    // design of side h that is pre-stretched horizontally: the head comes out
    // round once the program squeezes the picture back to a square.
    cairo_scale(cr, double(w) / h, 1.0);
    const double s = h;

    const TCairoPattern bg(cairo_pattern_create_linear(0, 0, s, s));
    cairo_pattern_add_color_stop_rgb(bg.get(), 0, 0x2E / 255.0, 0xC4 / 255.0, 0xB6 / 255.0);
    cairo_pattern_add_color_stop_rgb(bg.get(), 1, 0x1A / 255.0, 0x2F / 255.0, 0x78 / 255.0);
    cairo_rectangle(cr, 0, 0, s, s);
    cairo_set_source(cr, bg.get());
    cairo_fill(cr);

    // Soft light behind the head.
    const TCairoPattern glow(cairo_pattern_create_radial(s * 0.5, s * 0.42, 0, s * 0.5, s * 0.42, s * 0.5));
    cairo_pattern_add_color_stop_rgba(glow.get(), 0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(glow.get(), 1, 1, 1, 1, 0);
    cairo_rectangle(cr, 0, 0, s, s);
    cairo_set_source(cr, glow.get());
    cairo_fill(cr);

    const Rgba figure = hex(0xEAF4F8, 0.92);
    // Shoulders, running off the bottom edge.
    cairo_move_to(cr, s * 0.14, s * 1.02);
    cairo_curve_to(cr, s * 0.14, s * 0.74, s * 0.30, s * 0.62, s * 0.50, s * 0.62);
    cairo_curve_to(cr, s * 0.70, s * 0.62, s * 0.86, s * 0.74, s * 0.86, s * 1.02);
    cairo_close_path(cr);
    fill(cr, figure);
    // Head, kept clear of the shoulders so the neck reads as a gap.
    circle(cr, s * 0.5, s * 0.38, s * 0.18);
    fill(cr, figure);
}

// ---------------------------------------------------------------------------
// Window icon

void drawAppIcon(cairo_t* cr, int size, int)
{
    // Designed on a 256 grid and scaled, so every size is the same vector
    // drawing rather than a resampled bitmap.
    cairo_scale(cr, size / 256.0, size / 256.0);

    // Rounded dark square (the window body).
    roundedRect(cr, 8, 8, 240, 240, 44);
    const TCairoPattern body(cairo_pattern_create_linear(0, 8, 0, 248));
    cairo_pattern_add_color_stop_rgb(body.get(), 0, 0x50 / 255.0, 0x50 / 255.0, 0x50 / 255.0);
    cairo_pattern_add_color_stop_rgb(body.get(), 1, 0x30 / 255.0, 0x30 / 255.0, 0x30 / 255.0);
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);

    // Title bar band: the top of the square, clipped to its rounded corners.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 256, 80);
    fill(cr, hex(0x1E1E1E));
    // Orange accent stripe under the band.
    cairo_rectangle(cr, 0, 80, 256, 16);
    fill(cr, pal::orange);
    cairo_restore(cr);

    // Caption-button dot at the right of the band.
    circle(cr, 200, 44, 18);
    fill(cr, pal::orange);

    // Orange chevron in the window body; thick enough to survive 16 px.
    cairo_move_to(cr, 76, 132);
    cairo_line_to(cr, 128, 204);
    cairo_line_to(cr, 180, 132);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, pal::orange, 32);
}

// ---------------------------------------------------------------------------
// Output table

using DrawFn = void (*)(cairo_t*, int, int);

struct Picture {
    const char* file; // relative to the resources folder
    int width, height;
    DrawFn draw;
    // Also drawn at 2x (and 4x when 4) as "name@2x.png", "name@4x.png", for
    // screens with more device pixels per logical one: a 28-pixel picture
    // shown at 26 needs 4x for scales up to 4; the 80-pixel one 2x.
    int largestFactor = 1;
};

constexpr Picture kPictures[] = {
    {"pictures/acquamarine-document-open.png", 80, 80, drawDocumentOpen, 2},
    {"pictures/acquamarine-folder-new.png", 28, 28, drawFolderNew, 4},
    {"pictures/document-save.png", 28, 28, drawDocumentSave, 4},
    {"pictures/visualization.png", 28, 28, drawVisualization, 4},
    {"pictures/help-faq.png", 28, 28, drawHelpFaq, 4},
    {"pictures/gnome-session-logout-acquamarine.png", 28, 28, drawLogout, 4},
    {"pictures/gtk-color-picker.png", 28, 28, drawColorPicker, 4},
    {"pictures/bell.png", 28, 28, drawBell, 4},
    {"pictures/green-go-next.png", 28, 28, drawGoNext, 4},
    {"pictures/application-exit.png", 28, 28, drawApplicationExit, 4},
    {"pictures/add-files-to-archive.png", 28, 28, drawAddFiles, 4},
    {"pictures/add-folder-to-archive.png", 28, 28, drawAddFolder, 4},
    {"pictures/tools-check-spelling.png", 28, 28, drawCheckSpelling, 4},
    {"pictures/gtk-preferences.png", 28, 28, drawPreferences, 4},
    {"pictures/system-run.png", 28, 28, drawSystemRun, 4},
    {"pictures/color-line.png", 28, 28, drawColorLine, 4},
    {"pictures/contact-new.png", 28, 28, drawContactNew, 4},
    {"pictures/bookmark-new.png", 28, 28, drawBookmarkNew, 4},
    {"pictures/user-picture.png", 283, 212, drawUserPicture},
    {"icons/vostrel-256.png", 256, 256, drawAppIcon},
    {"icons/vostrel-128.png", 128, 128, drawAppIcon},
    {"icons/vostrel-64.png", 64, 64, drawAppIcon},
    {"icons/vostrel-48.png", 48, 48, drawAppIcon},
    {"icons/vostrel-32.png", 32, 32, drawAppIcon},
    {"icons/vostrel-16.png", 16, 16, drawAppIcon},
};

// Writes one drawing of a picture at a factor (1 for its own size).
bool render(const std::filesystem::path& root, const Picture& pic, int factor)
{
    std::filesystem::path out = root / pic.file;
    if (factor > 1)
        out.replace_filename(out.stem().string() + "@" + std::to_string(factor) + "x" + out.extension().string());
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "draw_pictures: cannot create %s: %s\n", out.parent_path().c_str(),
                     ec.message().c_str());
        return false;
    }

    // A fresh ARGB32 surface starts fully transparent. The larger drawings
    // are the same vectors scaled, not an enlarged bitmap.
    const TCairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width * factor, pic.height * factor));
    TCairoContext cr(cairo_create(surface.get()));
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_BEST);
    cairo_scale(cr.get(), factor, factor);
    pic.draw(cr.get(), pic.width, pic.height);
    cairo_status_t status = cairo_status(cr.get());
    cr.reset();  // the drawing is finished before the surface is written

    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png(surface.get(), out.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "draw_pictures: %s: %s\n", out.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources-folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    int failures = 0;
    for (const Picture& pic : kPictures)
        for (int factor = 1; factor <= pic.largestFactor; factor *= 2)
            if (!render(root, pic, factor))
                ++failures;
    return failures == 0 ? 0 : 1;
}
