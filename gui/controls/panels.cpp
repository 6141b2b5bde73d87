#include "gui/controls/panels.h"

TExpander::TExpander(TComponent* owner) : TTextControl(owner) {
    SetSize(200, HeaderHeight);
    SetCanFocus(false);
}

void TExpander::SetIsExpanded(bool v) {
    if (v == fExpanded) return;
    fExpanded = v;
    SetHeight(HeaderHeight + (fExpanded ? fContentHeight : 0));
    Repaint();
}

void TExpander::SetContentHeight(float h) {
    fContentHeight = h;
    SetHeight(HeaderHeight + (fExpanded ? fContentHeight : 0));
}

void TExpander::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseDown(button, shift, x, y);
    // Only the header row toggles; presses on the content fall through.
    if (button == TMouseButton::mbLeft && y < HeaderHeight) SetIsExpanded(!fExpanded);
}
