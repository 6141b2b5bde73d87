#include "gui/controls/label.h"

TLabel::TLabel(TComponent* owner) : TControl(owner), fTextSettings([this] { Repaint(); }) {
    SetHitTest(false);
    SetSize(120, 17);
}

void TLabel::SetText(const std::string& t) {
    if (t == fText) return;
    fText = t;
    Repaint();
}

void TLabel::SetStyledSettings(TStyledSettings s) {
    if (s == fStyledSettings) return;
    fStyledSettings = s;
    Repaint();
}
