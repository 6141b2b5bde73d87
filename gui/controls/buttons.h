#pragma once
#include "gui/controls/styled_control.h"
#include "gui/paint/color.h"
#include "gui/styles/transition.h"

namespace vostrel {

/// Buttons, check boxes, radio buttons and switches share this base: they
/// capture the pointer while pressed and act on a click.
class TPressableControl : public TTextControl {
public:
    /// A control owned by owner that captures the pointer while pressed.
    explicit TPressableControl(TComponent* owner) : TTextControl(owner) { SetAutoCapture(true); }
    /// Whether the control is checked (on).
    bool IsChecked() const { return fChecked; }
    /// Changes the state silently: programmatic changes raise no event.
    void SetIsChecked(bool v);
    bool HasAccessibleClick() const override { return true; }
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseEnter() override;
    void MouseLeave() override;

protected:
    /// IsChecked changed; a class that follows it (radio group, switch slide) overrides this.
    virtual void CheckedChanged() {}
    /// Starts the hover and pressed transitions towards the current state.
    void UpdateStateTransitions();
    /// How far the surface has moved to its hover and pressed colours, 0..1.
    float HoverAmount(int64_t now) const { return fHover.ValueAt(now); }
    /// How far the surface has moved to its pressed colour, 0..1.
    float PressedAmount(int64_t now) const { return fPress.ValueAt(now); }

private:
    bool fChecked = false;
    TTransition fHover, fPress;
};

/// Font colours a button shows by state (normal, hot, pressed, focused).
struct TButtonFontColors {
    /// The caption colour while normal, under the pointer, pressed, and focused; 0 for the style's.
    /// @{
    TAlphaColor Normal = 0, Hot = 0, Pressed = 0, Focused = 0;
    /// @}
    /// Whether any state has a colour.
    bool Any() const { return Normal || Hot || Pressed || Focused; }
};

/// A push button: a raised surface with a caption that raises OnClick.
class TButton : public TPressableControl {
public:
    /// A button 80 × 22 owned by owner.
    explicit TButton(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    /// Caption colours by state; 0 leaves a state to the style.
    /// @{
    TButtonFontColors& FontColorForState() { return fStateColors; }
    const TButtonFontColors& FontColorForState() const { return fStateColors; }
    /// @}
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

/// A check box: a box with a tick and a caption; a click toggles IsChecked.
class TCheckBox : public TPressableControl {
public:
    /// A check box 120 × 19 owned by owner.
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
    /// A radio button 120 × 19 owned by owner, in the default group.
    explicit TRadioButton(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    TAccessibleState AccessibleStates() const override;
    /// The group the button is exclusive in, among its parent's children.
    /// @{
    const std::string& GroupName() const { return fGroupName; }
    void SetGroupName(const std::string& g) { fGroupName = g; }
    /// @}
    void Click() override;
    /// Space selects it; the arrows select the previous (Up, Left) or next
    /// (Down, Right) shown, enabled button of its group, wrapping round,
    /// and move the focus there.
    void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override;
    void Paint(TCanvas& canvas) override;

protected:
    /// Unchecks the others of the group when this one is checked.
    void CheckedChanged() override;

private:
    bool InGroupWith(const TRadioButton& other) const;
    std::string fGroupName;
};

/// An on/off switch: a thumb that slides along a track when clicked.
class TSwitch : public TPressableControl {
public:
    /// A switch 78 × 35 owned by owner, off.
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
    /// Slides the thumb to the new state.
    void CheckedChanged() override;

private:
    TTransition fThumb;
};

/// The search button inside an edit box.
class TSearchEditButton : public TButton {
public:
    /// A search button owned by owner, drawn as a magnifier.
    explicit TSearchEditButton(TComponent* owner);
    void Paint(TCanvas& canvas) override;
};

}  // namespace vostrel
