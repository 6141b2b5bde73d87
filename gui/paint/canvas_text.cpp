// TCanvas's text: pango layouts from the text cache, or a registered drawn
// fallback when the font's family is not installed (font_fallback.h).
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "gui/paint/cairo_ptr.h"
#include "gui/paint/canvas.h"
#include "gui/paint/font_fallback.h"
#include "gui/paint/paths.h"
#include "gui/paint/text_cache.h"

namespace vostrel {

namespace {

// Where a span of the given size starts inside [from, to) for an alignment.
float AlignIn(float from, float to, float size, TTextAlign a) {
    switch (a) {
        case TTextAlign::Leading: return from;
        case TTextAlign::Center: return from + (to - from - size) / 2;
        case TTextAlign::Trailing: return to - size;
    }
    return from;
}

// One em-square box per character, the box row aligned like text.
void DrawFallbackRow(cairo_t* cr, TGlyphDrawer draw, const std::string& text, const TRectF& r, float size,
                     TAlphaColor color, TTextAlign horz, TTextAlign vert) {
    double s = std::max(1.0f, size);
    double x0 = AlignIn(r.Left, r.Right, float(s * static_cast<double>(text.size())), horz);
    double y0 = AlignIn(r.Top, r.Bottom, float(s), vert);
    cairo_save(cr);
    SetSourceColor(cr, color);
    // Drawers round their strokes to whole pixels; at a scale, those are
    // the device's, so they draw in device space when the canvas is only
    // scaled (at 1.5 a logical pixel is no whole one).
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy == 0 && m.yx == 0 && m.xx == m.yy && m.xx > 0) {
        cairo_user_to_device(cr, &x0, &y0);
        cairo_identity_matrix(cr);
        s *= m.xx;
    }
    x0 = std::round(x0);
    y0 = std::round(y0);
    for (size_t i = 0; i < text.size(); ++i) draw(cr, text[i], x0 + s * double(i), y0, s);
    cairo_restore(cr);
}

}  // namespace

void TCanvas::DrawText(const std::string& text, const TRectF& r, const TFont& font, TAlphaColor color,
                       TTextAlign horz, TTextAlign vert, bool wordWrap, int underlineAt, TTextTrimming trimming) {
    if (text.empty() || AlphaOf(color) == 0) return;
    if (const TGlyphDrawer fallback = ActiveFontFallback(font.Family)) {
        DrawFallbackRow(Cairo(), fallback, text, r, font.Size, color, horz, vert);
        return;
    }
    cairo_t* cr = Cairo();
    const int wrapWidth = wordWrap ? std::max(1, int(std::floor(r.Width()))) : -1;
    // A line cut to the rectangle ends in "…" rather than running past it.
    const int ellipsizeAt =
        !wordWrap && trimming == TTextTrimming::Character ? std::max(0, int(std::floor(r.Width()))) : -1;
    PangoLayout* layout = CachedLayout(cr, text, font, wrapWidth, horz, underlineAt, ellipsizeAt);
    if (!layout) return;
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const float lx = float(logical.x) / PANGO_SCALE, ly = float(logical.y) / PANGO_SCALE;
    const float lw = float(logical.width) / PANGO_SCALE, lh = float(logical.height) / PANGO_SCALE;
    // A wrapped layout aligns its lines itself within the rectangle's width.
    const float x = wordWrap ? r.Left : AlignIn(r.Left, r.Right, lw, horz) - lx;
    const float y = AlignIn(r.Top, r.Bottom, lh, vert) - ly;
    cairo_save(cr);
    SetSourceColor(cr, color);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

TPointF TCanvas::MeasureText(const std::string& text, const TFont& font) {
    if (text.empty()) return {0, 0};
    if (ActiveFontFallback(font.Family)) return {font.Size * float(text.size()), font.Size};
    PangoLayout* layout = CachedLayout(Cairo(), text, font, -1, TTextAlign::Leading);
    if (!layout) return {0, 0};
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return {float(logical.width) / PANGO_SCALE, float(logical.height) / PANGO_SCALE};
}

TPointF TCanvas::MeasureTextAlone(const std::string& text, const TFont& font) {
    // Text is shaped for a plain 1:1 image, which is what layout reasons in.
    const TCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    const TCairoContext cr(cairo_create(surface.get()));
    TCanvas canvas(cr.get(), nullptr, 0);  // takes a reference of its own
    return canvas.MeasureText(text, font);
}

}  // namespace vostrel
