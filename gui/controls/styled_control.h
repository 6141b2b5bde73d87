#pragma once
#include <cstdint>
#include <string>
#include "gui/controls/control.h"
#include "gui/paint/text_settings.h"

namespace vostrel {

class TTheme;
class TTimer;
class TTransition;

/// A control drawn by the active style (buttons, boxes, bars). It can take
/// the keyboard focus, which the style shows as a glow.
class TStyledControl : public TControl {
public:
    /// A control owned by owner that can take the focus.
    explicit TStyledControl(TComponent* owner) : TControl(owner) {}
    /// Whether the control can take the keyboard focus.
    /// @{
    bool CanFocus() const { return fCanFocus; }
    void SetCanFocus(bool v) { fCanFocus = v; }
    /// @}
    /// Whether Tab stops at the control (a click still focuses it).
    bool TabStop() const { return fTabStop; }
    /// Sets TabStop.
    void SetTabStop(bool v) { fTabStop = v; }
    /// The control's place among its siblings when Tab moves the focus;
    /// -1 (the default) keeps the order in which the layout lists them.
    int TabOrder() const { return fTabOrder; }
    /// Sets TabOrder.
    void SetTabOrder(int v) { fTabOrder = v; }
    /// Whether the control has the window's keyboard focus.
    bool IsFocused() const { return fFocused; }
    /// Asks the window to give this control the keyboard focus; false when
    /// it cannot take it (CanFocus off, hidden, disabled, in no window).
    bool SetFocus();
    /// Raised as the control gains and loses the focus.
    /// @{
    TNotifyEvent OnEnter, OnExit;
    /// @}
    /// Set by the form, which keeps one focused control; raises OnEnter or
    /// OnExit on a change.
    void SetFocused(bool v);
    /// Whether a press passes the focus to the nearest parent that can take
    /// it (the control keeps it when none can).
    virtual bool PassesFocusToParent() const { return false; }
    /// Whether the focus glow is left out while the control has the focus.
    /// @{
    bool DisableFocusEffect() const { return fDisableFocusEffect; }
    void SetDisableFocusEffect(bool v) { fDisableFocusEffect = v; }
    /// @}
    /// Focusable where it can take the focus.
    TAccessibleState AccessibleStates() const override;

    /// Whether a transition is still moving (its timer is armed).
    bool Animating() const;

protected:
    /// The theme of the form this control lies in (the light default when
    /// it lies in none).
    const TTheme& StyleTheme() const;
    /// Now on the clock of the timer queue that drives this control's
    /// animations; 0 when no application owns it.
    int64_t ClockNow() const;
    /// The time to draw transitions at: the frame's, else the clock's.
    int64_t FrameTime(const TCanvas& canvas) const;
    /// Moves t to target over `seconds`; a timer owned by the control
    /// repaints it every 16 ms until every transition has arrived, then
    /// stops. Jumps instead while loading, with no clock, or on a hidden form.
    void Animate(TTransition& t, float target, double seconds);
    /// Whether the focus glow should be drawn now.
    bool ShowsFocus() const { return fFocused && !fDisableFocusEffect; }

private:
    void AnimationTick(TObject* sender);

    bool fCanFocus = true;
    bool fTabStop = true;
    int fTabOrder = -1;
    bool fFocused = false;
    bool fDisableFocusEffect = false;
    TTimer* fAnimationTimer = nullptr;
    int64_t fAnimationEnd = 0;
};

/// A styled control with a caption.
class TTextControl : public TStyledControl {
public:
    /// A control owned by owner with an empty caption.
    explicit TTextControl(TComponent* owner);
    /// Its caption, or its Name() where it has none.
    std::string AccessibleName() const override;
    /// The caption, UTF-8.
    /// @{
    const std::string& Text() const { return fText; }
    void SetText(const std::string& t);
    /// @}
    /// Font, colour and alignment for the members not in StyledSettings.
    /// @{
    TTextSettings& TextSettings() { return fTextSettings; }
    const TTextSettings& TextSettings() const { return fTextSettings; }
    /// @}
    /// Which font settings come from the theme (all by default).
    /// @{
    TStyledSettings StyledSettings() const { return fStyledSettings; }
    void SetStyledSettings(TStyledSettings s) { ChangeLook(fStyledSettings, s); }
    /// @}

protected:
    /// The font and colour the caption is drawn with: from the theme for the
    /// settings listed in StyledSettings, else from TextSettings.
    TFont CaptionFont(const TTheme& theme) const;
    /// The caption's colour: from the theme when StyledSettings has FontColor,
    /// else from TextSettings.
    TAlphaColor CaptionColor(const TTheme& theme) const;

private:
    std::string fText;
    TTextSettings fTextSettings;
    TStyledSettings fStyledSettings = AllStyledSettings;
};

}  // namespace vostrel
