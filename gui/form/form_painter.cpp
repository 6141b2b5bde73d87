#include "gui/form/internal/form_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "gui/controls/control.h"
#include "gui/controls/effects.h"
#include "gui/form/form.h"
#include "gui/paint/cairo_ptr.h"
#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"

namespace vostrel {

namespace {

// An enabled glow among a control's children, else null.
template <class TGlow>
TGlow* EnabledGlow(TFmxObject& child) {
    TEffect* effect = child.AsEffect();
    if (!effect || !effect->Enabled()) return nullptr;
    return dynamic_cast<TGlow*>(effect);
}
TGlowEffect* OuterGlow(TFmxObject& child) { return EnabledGlow<TGlowEffect>(child); }
TInnerGlowEffect* InnerGlow(TFmxObject& child) { return EnabledGlow<TInnerGlowEffect>(child); }

// Draws one control and its subtree; damage is in client coordinates.
// Reads the tree only: styles were applied by the form's pre-paint pass.
void PaintControl(TCanvas& canvas, TControl& control, const TRectF& damage) {
    if (!control.Visible() || control.Collapsed() || control.Opacity() <= 0) return;
    // Culled by the visual extent; the control's own rectangle lies inside
    // it and is cheaper to find, so it answers first when it meets the damage.
    if (control.AbsoluteRect().Intersect(damage).IsEmpty() &&
        control.AbsoluteVisualRect().Intersect(damage).IsEmpty())
        return;

    canvas.Save();
    // The control's transform (TControl::LocalToParent) as the canvas applies it.
    canvas.Translate(control.Position().X(), control.Position().Y());
    canvas.Scale(control.Scale().X(), control.Scale().Y());
    const float opacity = control.Opacity();
    // One shape fades the same drawn at a lower opacity as through a layer,
    // and a layer costs an allocation and a blend of its whole area.
    const bool faded = opacity < 1;
    const bool fadeShape = faded && control.ChildrenCount() == 0 && control.PaintsOneShape();
    const bool layer = faded && !fadeShape;
    if (layer) canvas.BeginLayer(control.AbsoluteVisualRect());

    for (int i = 0; i < control.ChildrenCount(); ++i)
        if (auto* glow = OuterGlow(*control.Children(i)))
            glow->PaintGlow(canvas);

    if (fadeShape) canvas.SetShapeOpacity(opacity);
    control.Paint(canvas);
    if (fadeShape) canvas.SetShapeOpacity(1);

    const bool clip = control.ClipChildren();
    if (clip) {
        canvas.Save();
        canvas.IntersectClip(control.LocalRect());
    }
    // A child that may lie past the window's edges (a menu's cascade) is
    // no part of what its parent clips: it is drawn after the clip ends.
    for (int i = 0; i < control.ChildrenCount(); ++i)
        if (TControl* child = control.Children(i)->AsControl(); child && !(clip && child->BeyondWindow()))
            PaintControl(canvas, *child, damage);
    if (clip) {
        canvas.Restore();
        for (int i = 0; i < control.ChildrenCount(); ++i)
            if (TControl* child = control.Children(i)->AsControl(); child && child->BeyondWindow())
                PaintControl(canvas, *child, damage);
    }

    for (int i = 0; i < control.ChildrenCount(); ++i)
        if (auto* glow = InnerGlow(*control.Children(i)))
            glow->PaintGlow(canvas);

    control.AfterPaint(canvas);

    if (layer) canvas.EndLayer(opacity);
    canvas.Restore();
}

// Draws what of `shown` (form coordinates) the damage touches; cr maps
// form coordinates to the image.
void PaintShown(TForm& form, cairo_t* cr, const TRectF& shown, const TRectF& damage, int64_t nowMicros) {
    const TRectF area = damage.Intersect(shown);
    if (area.IsEmpty()) return;
    TCanvas canvas(cr, form.Theme(), nowMicros);
    canvas.Save();
    canvas.IntersectClip(area);
    for (int i = 0; i < form.ChildrenCount(); ++i)
        if (TControl* control = form.Children(i)->AsControl()) PaintControl(canvas, *control, area);
    canvas.Restore();
}

}  // namespace

void PaintForm(TForm& form, cairo_t* cr, const TRectF& damage, int64_t nowMicros) {
    PaintShown(form, cr, {0, 0, float(form.ClientWidth()), float(form.ClientHeight())}, damage, nowMicros);
}

TPixelRect DevicePixels(const TRectF& logical, double scale, int width, int height) {
    // Clamped in double before the conversion: damage may be huge, or NaN.
    auto pixel = [](double v, int limit) { return v >= 0 ? int(std::min(v, double(limit))) : 0; };
    return {pixel(std::floor(logical.Left * scale), width), pixel(std::floor(logical.Top * scale), height),
            pixel(std::ceil(logical.Right * scale), width), pixel(std::ceil(logical.Bottom * scale), height)};
}

TPixelRect PaintFormAtScale(TForm& form, cairo_surface_t* image, double scale, const TRectF& damage,
                            int64_t nowMicros) {
    return PaintFormAreaAtScale(form, image, scale, {0, 0, float(form.ClientWidth()), float(form.ClientHeight())},
                                damage, nowMicros);
}

TPixelRect PaintFormAreaAtScale(TForm& form, cairo_surface_t* image, double scale, const TRectF& shown,
                                const TRectF& damage, int64_t nowMicros) {
    // The image's (0, 0) is shown's top-left, a whole device pixel of the
    // form's own grid: the offset is taken in device pixels, so that what
    // is drawn lies on the pixels exactly as it does in the window.
    const double ox = std::round(shown.Left * scale), oy = std::round(shown.Top * scale);
    const TPixelRect px =
        DevicePixels(damage.Offset(float(-ox / scale), float(-oy / scale)), scale,
                     cairo_image_surface_get_width(image), cairo_image_surface_get_height(image));
    if (px.IsEmpty()) return px;
    TCairoContext context(cairo_create(image));
    cairo_t* cr = context.get();
    cairo_rectangle(cr, px.Left, px.Top, px.Width(), px.Height());
    cairo_clip(cr);
    cairo_translate(cr, -ox, -oy);
    cairo_scale(cr, scale, scale);
    // The logical area is the pixels' own, a hair wider: the exact clip is
    // the one above, and a logical one a rounding error inside it would
    // leave the edge pixels half drawn.
    constexpr float kSlack = 1.0f / 64;
    const TRectF area{float((px.Left + ox) / scale) - kSlack, float((px.Top + oy) / scale) - kSlack,
                      float((px.Right + ox) / scale) + kSlack, float((px.Bottom + oy) / scale) + kSlack};
    PaintShown(form, cr, shown, area, nowMicros);
    context.reset();  // finished with before the surface is flushed
    cairo_surface_flush(image);
    return px;
}

}  // namespace vostrel
