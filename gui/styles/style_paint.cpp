/*
 * Helpers that control painters share: each blends a surface theme's colours towards the hover
 * colour by `hover`, then towards the pressed colour by `pressed`, and draws through the canvas.
 */
#include "gui/styles/style_paint.h"

#include <algorithm>
#include "gui/paint/canvas.h"

namespace vostrel {

void PaintSurface(TCanvas& canvas, const TRectF& r, const TSurfaceTheme& s, float hover, float pressed) {
    const TAlphaColor top = BlendColor(BlendColor(s.Top, s.Hover, hover), s.Pressed, pressed);
    const TAlphaColor bottom = BlendColor(BlendColor(s.Bottom, s.Hover, hover), s.Pressed, pressed);
    // The corner radius never exceeds half the shorter side, so a 40 by 10 rect with Radius 8 is
    // drawn with radius 5.
    const float radius = std::min(s.Radius, std::min(r.Width(), r.Height()) / 2);
    canvas.FillVerticalGradient(r, radius, top, bottom);
    canvas.StrokeRect(r, radius, s.Outline);
}

TAlphaColor SurfaceColor(const TSurfaceTheme& s, float hover, float pressed) {
    const TAlphaColor mid = BlendColor(s.Top, s.Bottom, 0.5f);
    return BlendColor(BlendColor(mid, s.Hover, hover), s.Pressed, pressed);
}

void PaintFocusGlow(TCanvas& canvas, const TRectF& r, float radius, TAlphaColor color) {
    canvas.StrokeRect(r, radius, color, 2);
    // The inner ring sits 2 pixels further in, and its radius is reduced by 2 but kept from going
    // below 0.
    canvas.StrokeRect(InsetRect(r, 2), std::max(0.0f, radius - 2), FadeColor(color, 0.35f));
}

}  // namespace vostrel
