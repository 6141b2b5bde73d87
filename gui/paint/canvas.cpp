// TCanvas's shapes, pictures, clips and layers; its text is in
// canvas_text.cpp.
#include "gui/paint/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "gui/paint/cairo_ptr.h"
#include "gui/paint/paths.h"
#include "gui/paint/scaled_copy.h"

namespace vostrel {

namespace {

constexpr double kPi = 3.14159265358979323846;


// Some of a rectangle's edges: r is the outer rectangle, t the line width.
// Square corners extend each edge over the full side so that corners
// are covered; rounded corners are drawn where both of their edges are.
void SidesPath(cairo_t* cr, const TRectF& r, float rx, float ry, float t, TSides sides) {
    // The line is centred on q, half a width inside r, so the stroke stays within r; the radii
    // shrink by the same half width so the arc's outer edge follows r's corner. Example: r =
    // (0,0,10,10) and t = 2 give q = (1,1,9,9).
    const TRectF q = InsetRect(r, t / 2);
    rx = std::max(0.0f, rx - t / 2);
    ry = std::max(0.0f, ry - t / 2);
    ClampRadii(q, rx, ry);
    const bool top = Has(sides, TSide::Top), left = Has(sides, TSide::Left), bottom = Has(sides, TSide::Bottom),
               right = Has(sides, TSide::Right);
    auto segment = [cr](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
    };
    // Square corners: each segment spans r's full side rather than q's, so butt ends cover the
    // corner square. With the example above, the top line runs along y = 1 from x = 0 to 10 and
    // paints rows 0 to 2 from edge to edge.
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
    // A new sub-path stops a line being drawn from the last segment's end; each arc is a quarter
    // turn from the given angle, with y growing downward (-pi/2 points up, 0 right).
    auto corner = [&](double cx, double cy, double from) {
        cairo_new_sub_path(cr);
        EllipseArc(cr, cx, cy, rx, ry, from, from + kPi / 2);
    };
    // A corner appears only where both of its sides are drawn, so a lone side ends flat where its
    // curve would begin.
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
    // Callers divide width and height by the bitmap's own size to convert picture pixels into this
    // surface's pixels.
    cairo_surface_t* surface;
    int width, height;
};

TPictureSource PictureSource(cairo_t* cr, const TBitmap& bmp, double scaleX, double scaleY) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // xy and yx are nonzero only under rotation or skew.
    const bool turned = m.xy != 0 || m.yx != 0;
    // hypot(xx, yx) is how long one unit along x becomes in device pixels. Example: a
    // 100-pixel-wide picture at scaleX 0.5 under a 4x matrix lands on 200 device pixels, so
    // SourceFor may pick a 2x drawing.
    const double deviceW = bmp.Width() * scaleX * std::hypot(m.xx, m.yx);
    const double deviceH = bmp.Height() * scaleY * std::hypot(m.xy, m.yy);
    cairo_surface_t* drawing = bmp.SourceFor(deviceW, deviceH);
    const int dw = cairo_image_surface_get_width(drawing), dh = cairo_image_surface_get_height(drawing);
    const TPictureSource plain{drawing, dw, dh};
    if (turned) return plain;  // no single device size
    // Example: a 200x200 drawing landing on 100x100 device pixels gets a 100x100 copy; landing on
    // 300x300, or on exactly 200x200, samples the drawing itself.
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
    // Solid and gradient patterns carry the opacity in their alpha; only the bitmap case clears
    // this, since a surface pattern cannot.
    alphaFolded = true;
    switch (brush.Kind()) {
        case TBrushKind::Solid: {
            const TAlphaColor c = brush.Color();
            // A fully transparent colour paints nothing; otherwise opacity scales the alpha, so
            // alpha 128 at opacity 0.5 gives about 0.25.
            if (AlphaOf(c) == 0) return nullptr;
            return cairo_pattern_create_rgba(RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0,
                                             AlphaOf(c) / 255.0 * opacity);
        }
        case TBrushKind::Gradient: {
            const TGradient& g = brush.Gradient();
            if (g.Points.empty()) return nullptr;
            // Start and stop are fractions of r: the default (0,0) to (0,1) on r = (10,20,110,70)
            // runs from (10,20) down to (10,70).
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
            // Only stretching goes through PictureSource, because only then does the picture's
            // size follow r; the tiling modes sample the first drawing at its own size.
            const bool stretch = brush.Bitmap().WrapMode == TWrapMode::TileStretch;
            const TPictureSource src = stretch ? PictureSource(cr, bmp, r.Width() / static_cast<float>(bmp.Width()),
                                                                r.Height() / static_cast<float>(bmp.Height()))
                                               : TPictureSource{bmp.Surface(), bmp.Width(), bmp.Height()};
            cairo_pattern_t* p = cairo_pattern_create_for_surface(src.surface);
            cairo_matrix_t m;
            switch (brush.Bitmap().WrapMode) {
                case TWrapMode::TileStretch:
                    // A pattern matrix maps user space to pattern pixels, and the translation
                    // below applies before this scale: with r 50 wide at Left 10 and a 100-pixel
                    // source, x = 10 maps to 0 and x = 60 to 100.
                    cairo_matrix_init_scale(&m, src.width / double(r.Width()), src.height / double(r.Height()));
                    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
                    break;
                case TWrapMode::Tile:
                    cairo_matrix_init_identity(&m);
                    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
                    break;
                case TWrapMode::TileOriginal:
                    cairo_matrix_init_identity(&m);
                    // A single copy at r's top-left; the rest of r stays unpainted.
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
    // Each early return clears the path the caller built; left in place, it would join the next
    // shape drawn.
    if (opacity <= 0) {
        cairo_new_path(cr);
        return;
    }
    bool folded = true;
    // The handle releases the pattern on leaving; cairo_set_source keeps a reference of its own.
    const TCairoPattern pattern(BrushPattern(cr, brush, r, opacity, folded));
    cairo_pattern_t* p = pattern.get();
    if (!p) {
        cairo_new_path(cr);
        return;
    }
    // A bitmap pattern cannot carry opacity, so it is drawn into a group that is then painted at
    // that opacity; at opacity 1 no group is needed.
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

}  // namespace

// The reference taken here is released through cairo_destroy when the canvas goes, so the caller
// may drop its own.
TCanvas::TCanvas(cairo_t* cr, const TTheme* theme, int64_t nowMicros)
    : fCr(cairo_reference(cr)), fTheme(theme), fNow(nowMicros) {
    // The matrix in force at construction is kept as the base that BeginLayer clips in, whatever
    // Translate or Scale do afterwards.
    cairo_matrix_t m;
    cairo_get_matrix(Cairo(), &m);
    const double parts[6] = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    std::copy(std::begin(parts), std::end(parts), fBaseMatrix);
}

void TCanvas::Save() { cairo_save(Cairo()); }
void TCanvas::Restore() { cairo_restore(Cairo()); }
void TCanvas::Translate(float dx, float dy) { cairo_translate(Cairo(), dx, dy); }

void TCanvas::Scale(float sx, float sy) {
    // A zero scale would make the matrix singular, which cairo cannot undo.
    cairo_scale(Cairo(), sx == 0 ? 1e-6f : sx, sy == 0 ? 1e-6f : sy);
}

// cairo_clip intersects with the clip in force and consumes the path; only Restore widens it
// again.
void TCanvas::IntersectClip(const TRectF& r) {
    cairo_rectangle(Cairo(), r.Left, r.Top, r.Width(), r.Height());
    cairo_clip(Cairo());
}

void TCanvas::BeginLayer(const TRectF& bounds) {
    // A group is as large as the clip; without this one it would span the
    // whole damaged area, and allocating and compositing that dominates.
    cairo_matrix_t current;
    // The caller's matrix is saved, the base one set for the clip, and the caller's put back, so
    // what is drawn inside the layer keeps its own coordinates.
    cairo_get_matrix(Cairo(), &current);
    cairo_matrix_t base;
    cairo_matrix_init(&base, fBaseMatrix[0], fBaseMatrix[1], fBaseMatrix[2], fBaseMatrix[3], fBaseMatrix[4],
                      fBaseMatrix[5]);
    cairo_set_matrix(Cairo(), &base);
    // Bounds widen outward to whole units: (10.4, 5.6) to (20.2, 8.1) becomes the rectangle from
    // (10, 5) to (21, 9).
    const double x0 = std::floor(bounds.Left), y0 = std::floor(bounds.Top);
    cairo_rectangle(Cairo(), x0, y0, std::ceil(bounds.Right) - x0, std::ceil(bounds.Bottom) - y0);
    cairo_clip(Cairo());
    cairo_set_matrix(Cairo(), &current);
    cairo_push_group(Cairo());
}

void TCanvas::EndLayer(float opacity) {
    cairo_pop_group_to_source(Cairo());
    // A value of 1.5 paints the layer fully; a negative value paints nothing.
    cairo_paint_with_alpha(Cairo(), std::clamp(opacity, 0.0f, 1.0f));
}

void TCanvas::FillRect(const TRectF& r, float xRadius, float yRadius, const TBrush& brush, float opacity) {
    if (r.IsEmpty()) return;
    RoundRectPath(Cairo(), r, xRadius, yRadius);
    // The brush form is faded by both the argument and SetShapeOpacity; the colour forms below use
    // neither.
    PaintPath(Cairo(), brush, r, opacity * fShapeOpacity, false);
}

void TCanvas::FillRect(const TRectF& r, float radius, TAlphaColor color) {
    if (r.IsEmpty()) return;
    RoundRectPath(Cairo(), r, radius, radius);
    SetSourceColor(Cairo(), color);
    cairo_fill(Cairo());
}

void TCanvas::StrokeRect(const TRectF& r, float xRadius, float yRadius, const TStrokeBrush& brush, TSides sides,
                         float opacity) {
    // The thickness is capped at r's smaller side, so a 10-pixel stroke on a 4x20 rectangle is
    // drawn 4 pixels thick.
    const float t = std::min({brush.Thickness(), r.Width(), r.Height()});
    sides &= AllSides;
    if (r.IsEmpty() || t <= 0 || !Has(sides, AllSides)) return;
    // All four sides make one closed outline; fewer go through SidesPath as separate open pieces.
    if (sides == AllSides) {
        RoundRectPath(Cairo(), InsetRect(r, t / 2), std::max(0.0f, xRadius - t / 2), std::max(0.0f, yRadius - t / 2));
    } else {
        SidesPath(Cairo(), r, xRadius, yRadius, t, sides);
    }
    // The line settings are undone by restore so they do not reach later drawing; butt caps keep
    // open sides from running past r, and miter joins keep square corners sharp.
    cairo_save(Cairo());
    cairo_set_line_width(Cairo(), t);
    cairo_set_line_cap(Cairo(), CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(Cairo(), CAIRO_LINE_JOIN_MITER);
    // The pattern is laid over r, not the inset path, so a gradient or picture lines up with a
    // fill of the same r.
    PaintPath(Cairo(), brush, r, opacity * fShapeOpacity, true);
    cairo_restore(Cairo());
}

void TCanvas::StrokeRect(const TRectF& r, float radius, TAlphaColor color, float thickness) {
    if (r.IsEmpty() || thickness <= 0) return;
    // Inset like the brush form, but this thickness is not capped at r's size.
    RoundRectPath(Cairo(), InsetRect(r, thickness / 2), std::max(0.0f, radius - thickness / 2),
                  std::max(0.0f, radius - thickness / 2));
    cairo_save(Cairo());
    cairo_set_line_width(Cairo(), thickness);
    SetSourceColor(Cairo(), color);
    cairo_stroke(Cairo());
    cairo_restore(Cairo());
}

void TCanvas::FillEllipse(const TRectF& r, TAlphaColor color) {
    if (r.IsEmpty()) return;
    cairo_new_sub_path(Cairo());
    // A new sub-path keeps the ellipse from being joined to any point left over from earlier
    // drawing.
    EllipseArc(Cairo(), (r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0, r.Width() / 2.0, r.Height() / 2.0, 0, 2 * kPi);
    cairo_close_path(Cairo());
    SetSourceColor(Cairo(), color);
    cairo_fill(Cairo());
}

void TCanvas::StrokeEllipse(const TRectF& r, TAlphaColor color, float thickness) {
    // Insetting by half the thickness keeps the stroke inside r; nothing is drawn when the inset
    // leaves no area.
    const TRectF q = InsetRect(r, thickness / 2);
    if (q.IsEmpty() || thickness <= 0) return;
    cairo_new_sub_path(Cairo());
    EllipseArc(Cairo(), (q.Left + q.Right) / 2.0, (q.Top + q.Bottom) / 2.0, q.Width() / 2.0, q.Height() / 2.0, 0, 2 * kPi);
    cairo_close_path(Cairo());
    cairo_save(Cairo());
    cairo_set_line_width(Cairo(), thickness);
    SetSourceColor(Cairo(), color);
    cairo_stroke(Cairo());
    cairo_restore(Cairo());
}

void TCanvas::DrawLine(TPointF a, TPointF b, TAlphaColor color, float thickness) {
    cairo_save(Cairo());
    cairo_move_to(Cairo(), a.X, a.Y);
    cairo_line_to(Cairo(), b.X, b.Y);
    cairo_set_line_width(Cairo(), thickness);
    SetSourceColor(Cairo(), color);
    cairo_stroke(Cairo());
    cairo_restore(Cairo());
}

void TCanvas::FillPolygon(const TPointF* points, int count, TAlphaColor color) {
    // Fewer than three points enclose no area; close_path joins the last point back to the first.
    if (count < 3) return;
    cairo_move_to(Cairo(), points[0].X, points[0].Y);
    for (int i = 1; i < count; ++i) cairo_line_to(Cairo(), points[i].X, points[i].Y);
    cairo_close_path(Cairo());
    SetSourceColor(Cairo(), color);
    cairo_fill(Cairo());
}

void TCanvas::FillVerticalGradient(const TRectF& r, float radius, TAlphaColor top, TAlphaColor bottom) {
    if (r.IsEmpty()) return;
    // The default gradient runs from r's top (0,0) to its bottom (0,1), and filling through
    // FillRect makes it follow SetShapeOpacity.
    TBrush brush(TBrushKind::Gradient, top);
    TGradient g;
    g.Points = {{top, 0}, {bottom, 1}};
    brush.SetGradient(g);
    FillRect(r, radius, radius, brush);
}

void TCanvas::DrawBitmap(const TBitmap& bitmap, const TRectF& src, const TRectF& dst, float opacity) {
    if (bitmap.IsEmpty() || src.IsEmpty() || dst.IsEmpty() || opacity <= 0) return;
    cairo_save(Cairo());
    // The clip keeps the padded pattern from spilling past dst.
    cairo_rectangle(Cairo(), dst.Left, dst.Top, dst.Width(), dst.Height());
    cairo_clip(Cairo());
    // The drawing is chosen by the dst/src stretch; kx and ky then convert picture pixels into the
    // pixels of the chosen surface.
    const TPictureSource from =
        PictureSource(Cairo(), bitmap, dst.Width() / src.Width(), dst.Height() / src.Height());
    // src in the pixels of what is sampled.
    const double kx = double(from.width) / bitmap.Width(), ky = double(from.height) / bitmap.Height();
    cairo_translate(Cairo(), dst.Left, dst.Top);
    // Example: a 100-wide picture with a 200-wide drawing gives kx = 2; src x 10 to 60 onto a
    // 25-wide dst scales by 25 / (50 * 2) = 0.25 and offsets the source by -20, so dst's edges
    // sample pixels 20 and 120.
    cairo_scale(Cairo(), dst.Width() / (src.Width() * kx), dst.Height() / (src.Height() * ky));
    cairo_set_source_surface(Cairo(), from.surface, -src.Left * kx, -src.Top * ky);
    cairo_pattern_t* p = cairo_get_source(Cairo());
    // Padding keeps stretched edges sharp instead of fading them out.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(Cairo(), std::min(opacity, 1.0f));
    cairo_restore(Cairo());
}

void TCanvas::FillClip(TAlphaColor color) {
    cairo_save(Cairo());
    // SOURCE replaces each pixel in the clip, alpha included, rather than blending, so a
    // translucent colour leaves translucent pixels; restore brings back the previous operator.
    cairo_set_operator(Cairo(), CAIRO_OPERATOR_SOURCE);
    SetSourceColor(Cairo(), color);
    cairo_paint(Cairo());
    cairo_restore(Cairo());
}

}  // namespace vostrel
