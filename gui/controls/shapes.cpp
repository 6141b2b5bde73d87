#include "gui/controls/shapes.h"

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
