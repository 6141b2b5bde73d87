#include "gui/form/form_painter.h"

#include <cairo.h>

#include "gui/controls/control.h"
#include "gui/controls/effects.h"
#include "gui/form/form.h"
#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"

namespace {

// Draws one control and its subtree; damage is in client coordinates.
void PaintControl(TCanvas& canvas, TControl& control, const TRectF& damage) {
    if (!control.Visible() || control.Opacity() <= 0) return;
    if (control.AbsoluteVisualRect().Intersect(damage).IsEmpty()) return;
    // Style handlers may change fonts, sizes and handlers, so they run
    // before anything is read for drawing.
    if (!control.StyleApplied()) control.ApplyStyleLookup();
    if (!control.Visible()) return;

    canvas.Save();
    canvas.Translate(control.Position().X(), control.Position().Y());
    canvas.Scale(control.Scale().X(), control.Scale().Y());
    const float opacity = control.Opacity();
    const bool layer = opacity < 1;
    if (layer) canvas.BeginLayer();

    // Children may be added or removed by the handlers run while drawing,
    // so the count is read anew on every step.
    for (int i = 0; i < control.ChildrenCount(); ++i)
        if (auto* glow = dynamic_cast<TGlowEffect*>(control.Children(i)); glow && glow->Enabled())
            glow->PaintGlow(canvas);

    control.Paint(canvas);

    const bool clip = control.ClipChildren();
    if (clip) {
        canvas.Save();
        canvas.IntersectClip(control.LocalRect());
    }
    for (int i = 0; i < control.ChildrenCount(); ++i)
        if (auto* child = dynamic_cast<TControl*>(control.Children(i))) PaintControl(canvas, *child, damage);
    if (clip) canvas.Restore();

    for (int i = 0; i < control.ChildrenCount(); ++i)
        if (auto* glow = dynamic_cast<TInnerGlowEffect*>(control.Children(i)); glow && glow->Enabled())
            glow->PaintGlow(canvas);

    control.AfterPaint(canvas);

    if (layer) canvas.EndLayer(opacity);
    canvas.Restore();
}

}  // namespace

void PaintForm(TForm& form, cairo_t* cr, const TRectF& damage, int64_t nowMicros) {
    const TRectF area = damage.Intersect({0, 0, float(form.ClientWidth()), float(form.ClientHeight())});
    if (area.IsEmpty()) return;
    TCanvas canvas(cr, ThemeFor(form), nowMicros);
    canvas.Save();
    canvas.IntersectClip(area);
    for (int i = 0; i < form.ChildrenCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(form.Children(i))) PaintControl(canvas, *control, area);
    canvas.Restore();
}
