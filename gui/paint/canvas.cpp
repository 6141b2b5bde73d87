#include "gui/paint/canvas.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "gui/paint/cairo_ptr.h"
#include "gui/paint/font_check.h"
#include "gui/paint/scaled_copy.h"
#include "gui/styles/theme.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void SetColor(cairo_t* cr, TAlphaColor c, double opacity = 1) {
    cairo_set_source_rgba(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0, AlphaOf(c) / 255.0 * opacity);
}

TRectF Inset(const TRectF& r, float d) { return {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d}; }

// A quarter of an ellipse centred on (cx, cy).
void CornerArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

// Radii no larger than half the rectangle's sides, as the corners can hold.
void ClampRadii(const TRectF& r, float& rx, float& ry) {
    rx = std::clamp(rx, 0.0f, std::max(0.0f, r.Width() / 2));
    ry = std::clamp(ry, 0.0f, std::max(0.0f, r.Height() / 2));
    if (rx <= 0 || ry <= 0) rx = ry = 0;
}

void RoundRectPath(cairo_t* cr, const TRectF& r, float rx, float ry) {
    ClampRadii(r, rx, ry);
    if (rx == 0) {
        cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
        return;
    }
    cairo_new_sub_path(cr);
    CornerArc(cr, r.Right - rx, r.Top + ry, rx, ry, -kPi / 2, 0);
    CornerArc(cr, r.Right - rx, r.Bottom - ry, rx, ry, 0, kPi / 2);
    CornerArc(cr, r.Left + rx, r.Bottom - ry, rx, ry, kPi / 2, kPi);
    CornerArc(cr, r.Left + rx, r.Top + ry, rx, ry, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Some of a rectangle's edges: r is the outer rectangle, t the line width.
// Square corners extend each edge over the full side so that corners
// are covered; rounded corners are drawn where both of their edges are.
void SidesPath(cairo_t* cr, const TRectF& r, float rx, float ry, float t, TSides sides) {
    const TRectF q = Inset(r, t / 2);
    rx = std::max(0.0f, rx - t / 2);
    ry = std::max(0.0f, ry - t / 2);
    ClampRadii(q, rx, ry);
    const bool top = Has(sides, TSide::Top), left = Has(sides, TSide::Left), bottom = Has(sides, TSide::Bottom),
               right = Has(sides, TSide::Right);
    auto segment = [cr](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
    };
    if (rx == 0) {
        if (top) segment(r.Left, q.Top, r.Right, q.Top);
        if (bottom) segment(r.Left, q.Bottom, r.Right, q.Bottom);
        if (left) segment(q.Left, r.Top, q.Left, r.Bottom);
        if (right) segment(q.Right, r.Top, q.Right, r.Bottom);
        return;
    }
    if (top) segment(q.Left + rx, q.Top, q.Right - rx, q.Top);
    if (bottom) segment(q.Left + rx, q.Bottom, q.Right - rx, q.Bottom);
    if (left) segment(q.Left, q.Top + ry, q.Left, q.Bottom - ry);
    if (right) segment(q.Right, q.Top + ry, q.Right, q.Bottom - ry);
    auto corner = [&](double cx, double cy, double from) {
        cairo_new_sub_path(cr);
        CornerArc(cr, cx, cy, rx, ry, from, from + kPi / 2);
    };
    if (top && right) corner(q.Right - rx, q.Top + ry, -kPi / 2);
    if (right && bottom) corner(q.Right - rx, q.Bottom - ry, 0);
    if (bottom && left) corner(q.Left + rx, q.Bottom - ry, kPi / 2);
    if (left && top) corner(q.Left + rx, q.Top + ry, kPi);
}

// What to sample for a picture whose whole area lands on scaleX x scaleY
// device pixels per picture pixel: of its drawings, the one made for that
// size or larger (TBitmap::SourceFor); then, when that is still larger, a
// copy resampled to the size once (cairo would resample on every paint).
struct TPictureSource {
    cairo_surface_t* surface;
    int width, height;
};

TPictureSource PictureSource(cairo_t* cr, const TBitmap& bmp, double scaleX, double scaleY) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const bool turned = m.xy != 0 || m.yx != 0;
    const double deviceW = bmp.Width() * scaleX * std::hypot(m.xx, m.yx);
    const double deviceH = bmp.Height() * scaleY * std::hypot(m.xy, m.yy);
    cairo_surface_t* drawing = bmp.SourceFor(deviceW, deviceH);
    const int dw = cairo_image_surface_get_width(drawing), dh = cairo_image_surface_get_height(drawing);
    const TPictureSource plain{drawing, dw, dh};
    if (turned) return plain;  // no single device size
    const double w = std::round(deviceW), h = std::round(deviceH);
    // Only a copy no larger than the drawing: drawn larger, cairo's filter
    // is cheap, and a copy could grow without bound.
    if (w < 1 || h < 1 || w > dw || h > dh || (w == dw && h == dh)) return plain;
    cairo_surface_t* copy = ScaledCopy(drawing, int(w), int(h));
    return copy ? TPictureSource{copy, int(w), int(h)} : plain;
}

// The pattern a brush paints r with, or null when it paints nothing.
// alphaFolded tells whether opacity is already part of the pattern.
cairo_pattern_t* BrushPattern(cairo_t* cr, const TBrush& brush, const TRectF& r, double opacity,
                              bool& alphaFolded) {
    alphaFolded = true;
    switch (brush.Kind()) {
        case TBrushKind::Solid: {
            const TAlphaColor c = brush.Color();
            if (AlphaOf(c) == 0) return nullptr;
            return cairo_pattern_create_rgba(RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0,
                                             AlphaOf(c) / 255.0 * opacity);
        }
        case TBrushKind::Gradient: {
            const TGradient& g = brush.Gradient();
            if (g.Points.empty()) return nullptr;
            const double w = r.Width(), h = r.Height();
            cairo_pattern_t* p = cairo_pattern_create_linear(r.Left + g.StartX * w, r.Top + g.StartY * h,
                                                             r.Left + g.StopX * w, r.Top + g.StopY * h);
            for (const TGradientPoint& pt : g.Points)
                cairo_pattern_add_color_stop_rgba(p, pt.Offset, RedOf(pt.Color) / 255.0, GreenOf(pt.Color) / 255.0,
                                                  BlueOf(pt.Color) / 255.0, AlphaOf(pt.Color) / 255.0 * opacity);
            return p;
        }
        case TBrushKind::Bitmap: {
            const TBitmap& bmp = brush.Bitmap().Bitmap;
            if (bmp.IsEmpty() || r.IsEmpty()) return nullptr;
            alphaFolded = false;
            const bool stretch = brush.Bitmap().WrapMode == TWrapMode::TileStretch;
            const TPictureSource src = stretch ? PictureSource(cr, bmp, r.Width() / static_cast<float>(bmp.Width()),
                                                                r.Height() / static_cast<float>(bmp.Height()))
                                               : TPictureSource{bmp.Surface(), bmp.Width(), bmp.Height()};
            cairo_pattern_t* p = cairo_pattern_create_for_surface(src.surface);
            cairo_matrix_t m;
            switch (brush.Bitmap().WrapMode) {
                case TWrapMode::TileStretch:
                    cairo_matrix_init_scale(&m, src.width / double(r.Width()), src.height / double(r.Height()));
                    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
                    break;
                case TWrapMode::Tile:
                    cairo_matrix_init_identity(&m);
                    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
                    break;
                case TWrapMode::TileOriginal:
                    cairo_matrix_init_identity(&m);
                    cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
                    break;
            }
            cairo_matrix_translate(&m, -r.Left, -r.Top);
            cairo_pattern_set_matrix(p, &m);
            cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
            return p;
        }
        case TBrushKind::None:
        case TBrushKind::Resource:
            return nullptr;
    }
    return nullptr;
}

// Fills or strokes the current path with a brush at an opacity.
void PaintPath(cairo_t* cr, const TBrush& brush, const TRectF& r, float opacity, bool stroke) {
    if (opacity <= 0) {
        cairo_new_path(cr);
        return;
    }
    bool folded = true;
    const TCairoPattern pattern(BrushPattern(cr, brush, r, opacity, folded));
    cairo_pattern_t* p = pattern.get();
    if (!p) {
        cairo_new_path(cr);
        return;
    }
    const bool group = !folded && opacity < 1;
    if (group) cairo_push_group(cr);
    cairo_set_source(cr, p);
    if (stroke)
        cairo_stroke(cr);
    else
        cairo_fill(cr);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, opacity);
    }
}

// Layouts and font descriptions live as long as the program: shaping the
// same caption every frame would cost far more than keeping it.
struct TTextCache {
    PangoContext* context = nullptr;
    std::unordered_map<std::string, PangoFontDescription*> fonts;
    std::unordered_map<std::string, PangoLayout*> layouts;
    static constexpr size_t kMaxLayouts = 512;
    // What the context was last set up from: cr's scale and turn, and the
    // hash of the font options of cr and its target (see LayoutFor).
    double linear[4] = {};
    unsigned long optionsHash = 0;
    bool setUp = false;
    cairo_font_options_t* options = cairo_font_options_create();  // scratch
    cairo_font_options_t* ownOptions = cairo_font_options_create();  // scratch
};

TTextCache& TextCache() {
    // Never freed: pango's font map outlives any static destructor order.
    static TTextCache* cache = new TTextCache;
    return *cache;
}

std::string FontKey(const TFont& f) {
    return f.Family + '\x1f' + std::to_string(f.Size) + '\x1f' + std::to_string(int(f.Style));
}

PangoFontDescription* FontDescription(const TFont& font, const std::string& key) {
    auto& fonts = TextCache().fonts;
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, font.Family.c_str());
    pango_font_description_set_absolute_size(d, std::max(1.0f, font.Size) * PANGO_SCALE);
    pango_font_description_set_weight(d, Has(font.Style, fsBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, Has(font.Style, fsItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    fonts.emplace(key, d);
    return d;
}

// A layout for the text, shaped for cr's font options and scale.
PangoLayout* LayoutFor(cairo_t* cr, const std::string& text, const TFont& font, int wrapWidth, TTextAlign horz) {
    TTextCache& cache = TextCache();
    if (!cache.context) {
        ReportNoFontOnce(font.Family);
        cache.context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    }
    // The context takes the font options and the scale (not the translation)
    // from cr; layouts shaped under other settings notice and shape again.
    // pango_cairo_update_context marks the context changed on every call,
    // even when nothing differs (seen with pango 1.50), and every text of
    // every frame would be shaped anew; so it is called only when what it
    // reads from cr has changed.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_surface_get_font_options(cairo_get_target(cr), cache.options);
    cairo_get_font_options(cr, cache.ownOptions);
    cairo_font_options_merge(cache.options, cache.ownOptions);
    const double linear[4] = {m.xx, m.yx, m.xy, m.yy};
    const unsigned long optionsHash = cairo_font_options_hash(cache.options);
    if (!cache.setUp || !std::equal(linear, linear + 4, cache.linear) || optionsHash != cache.optionsHash) {
        pango_cairo_update_context(cr, cache.context);
        std::copy(linear, linear + 4, cache.linear);
        cache.optionsHash = optionsHash;
        cache.setUp = true;
    }

    const std::string fontKey = FontKey(font);
    std::string key = fontKey;
    key += '\x1e';
    if (wrapWidth >= 0) key += std::to_string(wrapWidth) + char('0' + int(horz));
    key += '\x1e';
    key += text;
    if (auto it = cache.layouts.find(key); it != cache.layouts.end()) return it->second;

    if (cache.layouts.size() >= TTextCache::kMaxLayouts) {
        for (auto& [k, l] : cache.layouts) g_object_unref(l);
        cache.layouts.clear();
    }
    PangoLayout* layout = pango_layout_new(cache.context);
    pango_layout_set_font_description(layout, FontDescription(font, fontKey));
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    if (Has(font.Style, fsUnderline | fsStrikeOut)) {
        PangoAttrList* attrs = pango_attr_list_new();
        if (Has(font.Style, fsUnderline)) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (Has(font.Style, fsStrikeOut)) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    if (wrapWidth >= 0) {
        pango_layout_set_width(layout, wrapWidth * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, horz == TTextAlign::Center     ? PANGO_ALIGN_CENTER
                                           : horz == TTextAlign::Trailing ? PANGO_ALIGN_RIGHT
                                                                          : PANGO_ALIGN_LEFT);
    }
    cache.layouts.emplace(std::move(key), layout);
    return layout;
}

// Where a span of the given size starts inside [from, to) for an alignment.
float AlignIn(float from, float to, float size, TTextAlign a) {
    switch (a) {
        case TTextAlign::Leading: return from;
        case TTextAlign::Center: return from + (to - from - size) / 2;
        case TTextAlign::Trailing: return to - size;
    }
    return from;
}

bool IsWebdings(const TFont& font) { return strcasecmp(font.Family.c_str(), "Webdings") == 0; }

bool UseSymbolFallback(const TFont& font) { return IsWebdings(font) && !TCanvas::WebdingsInstalled(); }

// Filled axis-aligned rectangles for a window outline with a thicker top.
void WindowOutlinePath(cairo_t* cr, double x, double y, double w, double h, double line, double top) {
    cairo_rectangle(cr, x, y, w, top);
    cairo_rectangle(cr, x, y + h - line, w, line);
    cairo_rectangle(cr, x, y, line, h);
    cairo_rectangle(cr, x + w - line, y, line, h);
}

// The caption-button symbols of the symbol font, drawn in an s-by-s box
// at (x, y) in the current source colour.
void DrawSymbol(cairo_t* cr, char ch, double x, double y, double s) {
    const double line = std::max(1.0, std::round(s / 11));
    const double top = std::max(2.0, std::round(s * 0.2));
    switch (ch) {
        case '0': {  // minimise: a short bar near the bottom
            const double h = std::max(2.0, std::round(s * 0.18));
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
            const double side = std::round(s * 0.62), lo = std::round(s * 0.08), hi = s - lo - side;
            const double fx = x + lo, fy = y + hi, bx = x + hi, by = y + lo;
            cairo_save(cr);
            cairo_rectangle(cr, x - 1, y - 1, s + 2, s + 2);
            cairo_rectangle(cr, fx, fy, side, side);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            WindowOutlinePath(cr, bx, by, side, side, line, top);
            cairo_fill(cr);
            cairo_restore(cr);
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
        default:
            break;  // the program uses no other symbol
    }
}

}  // namespace

TCanvas::TCanvas(cairo_t* cr, const TTheme& theme, int64_t nowMicros)
    : fCr(cairo_reference(cr)), fTheme(&theme), fNow(nowMicros) {
    cairo_matrix_t m;
    cairo_get_matrix(fCr, &m);
    const double parts[6] = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    std::copy(std::begin(parts), std::end(parts), fBaseMatrix);
}

TCanvas::~TCanvas() { cairo_destroy(fCr); }

void TCanvas::Save() { cairo_save(fCr); }
void TCanvas::Restore() { cairo_restore(fCr); }
void TCanvas::Translate(float dx, float dy) { cairo_translate(fCr, dx, dy); }

void TCanvas::Scale(float sx, float sy) {
    // A zero scale would make the matrix singular, which cairo cannot undo.
    cairo_scale(fCr, sx == 0 ? 1e-6f : sx, sy == 0 ? 1e-6f : sy);
}

void TCanvas::IntersectClip(const TRectF& r) {
    cairo_rectangle(fCr, r.Left, r.Top, r.Width(), r.Height());
    cairo_clip(fCr);
}

void TCanvas::BeginLayer(const TRectF& bounds) {
    // A group is as large as the clip; without this one it would span the
    // whole damaged area, and allocating and compositing that dominates.
    cairo_matrix_t current;
    cairo_get_matrix(fCr, &current);
    cairo_matrix_t base;
    cairo_matrix_init(&base, fBaseMatrix[0], fBaseMatrix[1], fBaseMatrix[2], fBaseMatrix[3], fBaseMatrix[4],
                      fBaseMatrix[5]);
    cairo_set_matrix(fCr, &base);
    const double x0 = std::floor(bounds.Left), y0 = std::floor(bounds.Top);
    cairo_rectangle(fCr, x0, y0, std::ceil(bounds.Right) - x0, std::ceil(bounds.Bottom) - y0);
    cairo_clip(fCr);
    cairo_set_matrix(fCr, &current);
    cairo_push_group(fCr);
}

void TCanvas::EndLayer(float opacity) {
    cairo_pop_group_to_source(fCr);
    cairo_paint_with_alpha(fCr, std::clamp(opacity, 0.0f, 1.0f));
}

void TCanvas::FillRect(const TRectF& r, float xRadius, float yRadius, const TBrush& brush, float opacity) {
    if (r.IsEmpty()) return;
    RoundRectPath(fCr, r, xRadius, yRadius);
    PaintPath(fCr, brush, r, opacity * fShapeOpacity, false);
}

void TCanvas::FillRect(const TRectF& r, float radius, TAlphaColor color) {
    if (r.IsEmpty()) return;
    RoundRectPath(fCr, r, radius, radius);
    SetColor(fCr, color);
    cairo_fill(fCr);
}

void TCanvas::StrokeRect(const TRectF& r, float xRadius, float yRadius, const TStrokeBrush& brush, TSides sides,
                         float opacity) {
    const float t = std::min({brush.Thickness(), r.Width(), r.Height()});
    sides &= AllSides;
    if (r.IsEmpty() || t <= 0 || !Has(sides, AllSides)) return;
    if (sides == AllSides) {
        RoundRectPath(fCr, Inset(r, t / 2), std::max(0.0f, xRadius - t / 2), std::max(0.0f, yRadius - t / 2));
    } else {
        SidesPath(fCr, r, xRadius, yRadius, t, sides);
    }
    cairo_save(fCr);
    cairo_set_line_width(fCr, t);
    cairo_set_line_cap(fCr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(fCr, CAIRO_LINE_JOIN_MITER);
    PaintPath(fCr, brush, r, opacity * fShapeOpacity, true);
    cairo_restore(fCr);
}

void TCanvas::StrokeRect(const TRectF& r, float radius, TAlphaColor color, float thickness) {
    if (r.IsEmpty() || thickness <= 0) return;
    RoundRectPath(fCr, Inset(r, thickness / 2), std::max(0.0f, radius - thickness / 2),
                  std::max(0.0f, radius - thickness / 2));
    cairo_save(fCr);
    cairo_set_line_width(fCr, thickness);
    SetColor(fCr, color);
    cairo_stroke(fCr);
    cairo_restore(fCr);
}

void TCanvas::FillEllipse(const TRectF& r, TAlphaColor color) {
    if (r.IsEmpty()) return;
    cairo_new_sub_path(fCr);
    CornerArc(fCr, (r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0, r.Width() / 2.0, r.Height() / 2.0, 0, 2 * kPi);
    cairo_close_path(fCr);
    SetColor(fCr, color);
    cairo_fill(fCr);
}

void TCanvas::StrokeEllipse(const TRectF& r, TAlphaColor color, float thickness) {
    const TRectF q = Inset(r, thickness / 2);
    if (q.IsEmpty() || thickness <= 0) return;
    cairo_new_sub_path(fCr);
    CornerArc(fCr, (q.Left + q.Right) / 2.0, (q.Top + q.Bottom) / 2.0, q.Width() / 2.0, q.Height() / 2.0, 0, 2 * kPi);
    cairo_close_path(fCr);
    cairo_save(fCr);
    cairo_set_line_width(fCr, thickness);
    SetColor(fCr, color);
    cairo_stroke(fCr);
    cairo_restore(fCr);
}

void TCanvas::DrawLine(TPointF a, TPointF b, TAlphaColor color, float thickness) {
    cairo_save(fCr);
    cairo_move_to(fCr, a.X, a.Y);
    cairo_line_to(fCr, b.X, b.Y);
    cairo_set_line_width(fCr, thickness);
    SetColor(fCr, color);
    cairo_stroke(fCr);
    cairo_restore(fCr);
}

void TCanvas::FillPolygon(const TPointF* points, int count, TAlphaColor color) {
    if (count < 3) return;
    cairo_move_to(fCr, points[0].X, points[0].Y);
    for (int i = 1; i < count; ++i) cairo_line_to(fCr, points[i].X, points[i].Y);
    cairo_close_path(fCr);
    SetColor(fCr, color);
    cairo_fill(fCr);
}

void TCanvas::FillVerticalGradient(const TRectF& r, float radius, TAlphaColor top, TAlphaColor bottom) {
    if (r.IsEmpty()) return;
    TBrush brush(TBrushKind::Gradient, top);
    TGradient g;
    g.Points = {{top, 0}, {bottom, 1}};
    brush.SetGradient(g);
    FillRect(r, radius, radius, brush);
}

void TCanvas::DrawBitmap(const TBitmap& bitmap, const TRectF& src, const TRectF& dst, float opacity) {
    if (bitmap.IsEmpty() || src.IsEmpty() || dst.IsEmpty() || opacity <= 0) return;
    cairo_save(fCr);
    cairo_rectangle(fCr, dst.Left, dst.Top, dst.Width(), dst.Height());
    cairo_clip(fCr);
    const TPictureSource from =
        PictureSource(fCr, bitmap, dst.Width() / src.Width(), dst.Height() / src.Height());
    // src in the pixels of what is sampled.
    const double kx = double(from.width) / bitmap.Width(), ky = double(from.height) / bitmap.Height();
    cairo_translate(fCr, dst.Left, dst.Top);
    cairo_scale(fCr, dst.Width() / (src.Width() * kx), dst.Height() / (src.Height() * ky));
    cairo_set_source_surface(fCr, from.surface, -src.Left * kx, -src.Top * ky);
    cairo_pattern_t* p = cairo_get_source(fCr);
    // Padding keeps stretched edges sharp instead of fading them out.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(fCr, std::min(opacity, 1.0f));
    cairo_restore(fCr);
}

void TCanvas::FillClip(TAlphaColor color) {
    cairo_save(fCr);
    cairo_set_operator(fCr, CAIRO_OPERATOR_SOURCE);
    SetColor(fCr, color);
    cairo_paint(fCr);
    cairo_restore(fCr);
}

bool TCanvas::WebdingsInstalled() {
    static const bool installed = [] {
        bool found = false;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Webdings"));
        if (!pattern) return false;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // Fontconfig always matches something; only the family tells.
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* family = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family)
                found = strcasecmp(reinterpret_cast<const char*>(family), "Webdings") == 0;
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return found;
    }();
    return installed;
}

void TCanvas::DrawText(const std::string& text, const TRectF& r, const TFont& font, TAlphaColor color,
                       TTextAlign horz, TTextAlign vert, bool wordWrap) {
    if (text.empty() || AlphaOf(color) == 0) return;
    if (UseSymbolFallback(font)) {
        // One em-square box per character, the box row aligned like text.
        double s = std::max(1.0f, font.Size);
        double x0 = AlignIn(r.Left, r.Right, float(s * static_cast<double>(text.size())), horz);
        double y0 = AlignIn(r.Top, r.Bottom, float(s), vert);
        cairo_save(fCr);
        SetColor(fCr, color);
        // The symbols round their strokes to whole pixels; at a scale, those
        // are the device's, so they are drawn in device space when the
        // canvas is only scaled (at 1.5 a logical pixel is no whole one).
        cairo_matrix_t m;
        cairo_get_matrix(fCr, &m);
        if (m.xy == 0 && m.yx == 0 && m.xx == m.yy && m.xx > 0) {
            cairo_user_to_device(fCr, &x0, &y0);
            cairo_identity_matrix(fCr);
            s *= m.xx;
        }
        x0 = std::round(x0);
        y0 = std::round(y0);
        for (size_t i = 0; i < text.size(); ++i) DrawSymbol(fCr, text[i], x0 + s * double(i), y0, s);
        cairo_restore(fCr);
        return;
    }
    const int wrapWidth = wordWrap ? std::max(1, int(std::floor(r.Width()))) : -1;
    PangoLayout* layout = LayoutFor(fCr, text, font, wrapWidth, horz);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const float lx = float(logical.x) / PANGO_SCALE, ly = float(logical.y) / PANGO_SCALE;
    const float lw = float(logical.width) / PANGO_SCALE, lh = float(logical.height) / PANGO_SCALE;
    // A wrapped layout aligns its lines itself within the rectangle's width.
    const float x = wordWrap ? r.Left : AlignIn(r.Left, r.Right, lw, horz) - lx;
    const float y = AlignIn(r.Top, r.Bottom, lh, vert) - ly;
    cairo_save(fCr);
    SetColor(fCr, color);
    cairo_move_to(fCr, x, y);
    pango_cairo_show_layout(fCr, layout);
    cairo_restore(fCr);
}

TPointF TCanvas::MeasureText(const std::string& text, const TFont& font) {
    if (text.empty()) return {0, 0};
    if (UseSymbolFallback(font)) return {font.Size * float(text.size()), font.Size};
    PangoLayout* layout = LayoutFor(fCr, text, font, -1, TTextAlign::Leading);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return {float(logical.width) / PANGO_SCALE, float(logical.height) / PANGO_SCALE};
}

TPointF TCanvas::MeasureTextAlone(const std::string& text, const TFont& font) {
    // Text is shaped for a plain 1:1 image, which is what layout reasons in.
    const TCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    const TCairoContext cr(cairo_create(surface.get()));
    static const TTheme kNoTheme;
    TCanvas canvas(cr.get(), kNoTheme);  // takes a reference of its own
    return canvas.MeasureText(text, font);
}

// Fontconfig keeps the parts of its patterns as offsets from the pattern,
// not as pointers, so the leak checker of sanitized builds cannot see that
// pango's font caches still hold them and reports them at exit.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
