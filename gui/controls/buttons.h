#pragma once
#include "gui/controls/styled_control.h"
#include "gui/paint/color.h"

// Buttons, check boxes, radio buttons and switches share this base: they
// capture the pointer while pressed and act on a click.
class TPressableControl : public TTextControl {
public:
    explicit TPressableControl(TComponent* owner) : TTextControl(owner) { SetAutoCapture(true); }
    bool IsChecked() const { return fChecked; }
    // Changes the state silently: programmatic changes raise no event.
    void SetIsChecked(bool v);
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseEnter() override;
    void MouseLeave() override;

protected:
    virtual void CheckedChanged() {}

private:
    bool fChecked = false;
};

// Font colours a button shows by state (normal, hot, pressed, focused).
struct TButtonFontColors {
    TAlphaColor Normal = 0, Hot = 0, Pressed = 0, Focused = 0;
    bool Any() const { return Normal || Hot || Pressed || Focused; }
};

class TButton : public TPressableControl {
public:
    explicit TButton(TComponent* owner);
    TButtonFontColors& FontColorForState() { return fStateColors; }
    const TButtonFontColors& FontColorForState() const { return fStateColors; }
    void Click() override;

private:
    TButtonFontColors fStateColors;
};

class TCheckBox : public TPressableControl {
public:
    explicit TCheckBox(TComponent* owner);
    void Click() override;
};

// Radio buttons are exclusive among the radio buttons of one parent.
class TRadioButton : public TPressableControl {
public:
    explicit TRadioButton(TComponent* owner);
    void Click() override;

protected:
    void CheckedChanged() override;
};

class TSwitch : public TPressableControl {
public:
    explicit TSwitch(TComponent* owner);
    void Click() override;
};

// The search button inside an edit box.
class TSearchEditButton : public TButton {
public:
    explicit TSearchEditButton(TComponent* owner);
};
