/*
 * Copies a brush's kind, colour, gradient and picture, plus the thickness when both brushes are
 * strokes, and tells the holder once, and only when something differs.
 */
#include "gui/paint/brush.h"

namespace vostrel {

void TBrush::Assign(const TBrush& source) {
    if (&source == this) return;
    auto* fromStroke = dynamic_cast<const TStrokeBrush*>(&source);
    auto* toStroke = dynamic_cast<TStrokeBrush*>(this);
    // A plain brush copied into a stroke, or a stroke into a plain brush, leaves the thickness
    // alone.
    const bool thickness = fromStroke && toStroke && fromStroke->fThickness != toStroke->fThickness;
    // The same look again tells the holder nothing, so it damages nothing.
    if (fKind == source.fKind && fColor == source.fColor && fGradient == source.fGradient &&
        fBitmap.Bitmap == source.fBitmap.Bitmap && fBitmap.WrapMode == source.fBitmap.WrapMode && !thickness)
        return;
    fKind = source.fKind;
    fColor = source.fColor;
    fGradient = source.fGradient;
    fBitmap = source.fBitmap;
    if (thickness) toStroke->fThickness = fromStroke->fThickness;
    Changed();
}

}  // namespace vostrel
