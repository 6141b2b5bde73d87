#include "gui/controls/styled_control.h"

void TStyledControl::SetFocused(bool v) {
    if (v == fFocused) return;
    fFocused = v;
    Repaint();
}

TTextControl::TTextControl(TComponent* owner) : TStyledControl(owner), fTextSettings([this] { Repaint(); }) {}

void TTextControl::SetText(const std::string& t) {
    if (t == fText) return;
    fText = t;
    Repaint();
}
