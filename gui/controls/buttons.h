#pragma once
#include "gui/controls/styled_control.h"
#include "gui/paint/color.h"
#include "gui/styles/transition.h"

namespace vostrel {

/// Buttons, check boxes, radio buttons and switches share this base: they
/// capture the pointer while pressed and act on a click.
class TPressableControl : public TTextControl {
public:
    explicit TPressableControl(TComponent* owner) : TTextControl(owner) { SetAutoCapture(true); }
    bool IsChecked() const { return fChecked; }
    /// Changes the state silently: programmatic changes raise no event.
    void SetIsChecked(bool v);
    bool HasAccessibleClick() const override { return true; }
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseEnter() override;
    void MouseLeave() override;

protected:
    virtual void CheckedChanged() {}
    /// Starts the hover and pressed transitions towards the current state.
    void UpdateStateTransitions();
    /// How far the surface has moved to its hover and pressed colours, 0..1.
    float HoverAmount(int64_t now) const { return fHover.ValueAt(now); }
    float PressedAmount(int64_t now) const { return fPress.ValueAt(now); }

private:
    bool fChecked = false;
    TTransition fHover, fPress;
};

/// Font colours a button shows by state (normal, hot, pressed, focused).
struct TButtonFontColors {
    TAlphaColor Normal = 0, Hot = 0, Pressed = 0, Focused = 0;
    bool Any() const { return Normal || Hot || Pressed || Focused; }
};

class TButton : public TPressableControl {
public:
    explicit TButton(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    TButtonFontColors& FontColorForState() { return fStateColors; }
    const TButtonFontColors& FontColorForState() const { return fStateColors; }
    void Click() override;
    /// Space and Enter click it, once per press.
    void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override;
    void Paint(TCanvas& canvas) override;

protected:
    /// The caption colour for the current state: FontColorForState when it
    /// names one, else the styled colour.
    TAlphaColor StateTextColor(const TTheme& theme) const;

private:
    TButtonFontColors fStateColors;
};

class TCheckBox : public TPressableControl {
public:
    explicit TCheckBox(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    TAccessibleState AccessibleStates() const override;
    void Click() override;
    /// Space toggles it as a click does.
    void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override;
    void Paint(TCanvas& canvas) override;
};

/// Radio buttons are exclusive among the radio buttons of one parent that
/// share a GroupName (empty by default, so all of a parent's by default).
class TRadioButton : public TPressableControl {
public:
    explicit TRadioButton(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    TAccessibleState AccessibleStates() const override;
    const std::string& GroupName() const { return fGroupName; }
    void SetGroupName(const std::string& g) { fGroupName = g; }
    void Click() override;
    /// Space selects it; the arrows select the previous (Up, Left) or next
    /// (Down, Right) shown, enabled button of its group, wrapping round,
    /// and move the focus there.
    void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override;
    void Paint(TCanvas& canvas) override;

protected:
    void CheckedChanged() override;

private:
    bool InGroupWith(const TRadioButton& other) const;
    std::string fGroupName;
};

class TSwitch : public TPressableControl {
public:
    explicit TSwitch(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    TAccessibleState AccessibleStates() const override;
    void Click() override;
    /// Space toggles it as a click does.
    void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override;
    void Paint(TCanvas& canvas) override;
    /// Where the thumb is drawn now: 0 at the off end, 1 at the on end.
    float ThumbPosition(int64_t now) const { return fThumb.ValueAt(now); }

protected:
    void CheckedChanged() override;

private:
    TTransition fThumb;
};

/// The search button inside an edit box.
class TSearchEditButton : public TButton {
public:
    explicit TSearchEditButton(TComponent* owner);
    void Paint(TCanvas& canvas) override;
};

}  // namespace vostrel
