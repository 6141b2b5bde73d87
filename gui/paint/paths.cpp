/*
 * Builds the cairo paths and colour sources shared by shapes and their effects. RoundRectPath
 * clamps its radii with ClampRadii, then chains four EllipseArc quarters, which cairo joins with
 * the straight sides.
 */
#include "gui/paint/paths.h"

#include <algorithm>

namespace vostrel {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void EllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
    // The scale only shapes this arc. Restoring drops it for later drawing, while the points
    // already added keep their elliptic shape.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

// For example, a 100 by 20 rectangle with rx and ry of 15 gives rx 15 and ry 10.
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
    // Without this, the first arc would be joined by a line from the current point.
    cairo_new_sub_path(cr);
    // The arcs go top-right, bottom-right, bottom-left, then top-left, with angles growing toward
    // y-down.
    EllipseArc(cr, r.Right - rx, r.Top + ry, rx, ry, -kPi / 2, 0);
    EllipseArc(cr, r.Right - rx, r.Bottom - ry, rx, ry, 0, kPi / 2);
    EllipseArc(cr, r.Left + rx, r.Bottom - ry, rx, ry, kPi / 2, kPi);
    EllipseArc(cr, r.Left + rx, r.Top + ry, rx, ry, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void SetSourceColor(cairo_t* cr, TAlphaColor c, double opacity) {
    // Opacity scales alpha alone. For example, alpha 0x80 with opacity 0.5 gives about 0.25.
    cairo_set_source_rgba(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0, AlphaOf(c) / 255.0 * opacity);
}

}  // namespace vostrel
