#include "gui/paint/brush.h"

void TBrush::Assign(const TBrush& source) {
    if (&source == this) return;
    fKind = source.fKind;
    fColor = source.fColor;
    fGradient = source.fGradient;
    fBitmap = source.fBitmap;
    if (auto* s = dynamic_cast<const TStrokeBrush*>(&source))
        if (auto* self = dynamic_cast<TStrokeBrush*>(this)) self->SetThickness(s->Thickness());
    Changed();
}
