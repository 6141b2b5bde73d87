/*
 * Builds and paints the basic shape controls. TShape repaints whenever its fill or stroke brush
 * reports a change. TRectangle fills and then strokes its local rectangle with its corner radii
 * and sides, and TText draws its string with its own text settings. Each setter compares before
 * storing, so an unchanged value causes no repaint.
 */
#include "gui/controls/shapes.h"

#include "gui/paint/canvas.h"

namespace vostrel {

TShape::TShape(TComponent* owner) : TControl(owner) {
    fFill.SetOnChanged([this] { Repaint(); });
    fStroke.SetOnChanged([this] { Repaint(); });
}

TRectangle::TRectangle(TComponent* owner) : TShape(owner) { SetSize(50, 50); }

TText::TText(TComponent* owner) : TControl(owner), fTextSettings([this] { Repaint(); }) {
    fTextSettings.SetHorzAlign(TTextAlign::Center);
    SetSize(100, 50);
}

void TText::SetText(const std::string& t) {
    if (t == fText) return;
    fText = t;
    Repaint();
}

void TRectangle::Paint(TCanvas& canvas) {
    const TRectF r = LocalRect();
    canvas.FillRect(r, fXRadius, fYRadius, Fill());
    canvas.StrokeRect(r, fXRadius, fYRadius, Stroke(), fSides);
}

bool TRectangle::PaintsOneShape() const {
    const bool fills = Fill().Kind() != TBrushKind::None;
    // A stroke counts only when it has a kind, a positive thickness and passes the sides check. A
    // solid fill with a zero-thickness stroke therefore reports one shape.
    const bool strokes = Stroke().Kind() != TBrushKind::None && Stroke().Thickness() > 0 && Has(fSides, AllSides);
    return !(fills && strokes);
}

void TText::Paint(TCanvas& canvas) {
    const TTextSettings& ts = fTextSettings;
    canvas.DrawText(fText, LocalRect(), ts.Font(), ts.FontColor(), ts.HorzAlign(), ts.VertAlign(), ts.WordWrap());
}

}  // namespace vostrel
