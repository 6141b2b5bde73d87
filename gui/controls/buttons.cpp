#include "gui/controls/buttons.h"

void TPressableControl::SetIsChecked(bool v) {
    if (v == fChecked) return;
    fChecked = v;
    CheckedChanged();
    Repaint();
}

void TPressableControl::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseDown(button, shift, x, y);
    Repaint();
}

void TPressableControl::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseUp(button, shift, x, y);
    Repaint();
}

void TPressableControl::MouseEnter() {
    TTextControl::MouseEnter();
    Repaint();
}

void TPressableControl::MouseLeave() {
    TTextControl::MouseLeave();
    Repaint();
}

TButton::TButton(TComponent* owner) : TPressableControl(owner) {
    SetSize(80, 22);
    TextSettings().SetHorzAlign(TTextAlign::Center);
}

void TButton::Click() { TPressableControl::Click(); }

TCheckBox::TCheckBox(TComponent* owner) : TPressableControl(owner) { SetSize(120, 19); }

void TCheckBox::Click() {
    SetIsChecked(!IsChecked());
    TPressableControl::Click();
}

TRadioButton::TRadioButton(TComponent* owner) : TPressableControl(owner) { SetSize(120, 19); }

void TRadioButton::Click() {
    SetIsChecked(true);
    TPressableControl::Click();
}

void TRadioButton::CheckedChanged() {
    if (!IsChecked() || !Parent()) return;
    for (int i = 0; i < Parent()->ChildrenCount(); ++i)
        if (auto* other = dynamic_cast<TRadioButton*>(Parent()->Children(i)); other && other != this)
            other->SetIsChecked(false);
}

TSwitch::TSwitch(TComponent* owner) : TPressableControl(owner) { SetSize(78, 35); }

void TSwitch::Click() {
    SetIsChecked(!IsChecked());
    TPressableControl::Click();
}

TSearchEditButton::TSearchEditButton(TComponent* owner) : TButton(owner) {
    SetSize(28, 18);
    SetCanFocus(false);
}
