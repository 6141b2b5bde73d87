#pragma once
#include <string>
#include "gui/controls/control.h"
#include "gui/controls/text_settings.h"

// A control drawn by the active style (buttons, boxes, bars). It can take
// the keyboard focus, which the style shows as a glow.
class TStyledControl : public TControl {
public:
    explicit TStyledControl(TComponent* owner) : TControl(owner) {}
    bool CanFocus() const { return fCanFocus; }
    void SetCanFocus(bool v) { fCanFocus = v; }
    bool IsFocused() const { return fFocused; }
    // Set by the form, which keeps one focused control.
    void SetFocused(bool v);
    bool DisableFocusEffect() const { return fDisableFocusEffect; }
    void SetDisableFocusEffect(bool v) { fDisableFocusEffect = v; }

private:
    bool fCanFocus = true;
    bool fFocused = false;
    bool fDisableFocusEffect = false;
};

// A styled control with a caption.
class TTextControl : public TStyledControl {
public:
    explicit TTextControl(TComponent* owner);
    const std::string& Text() const { return fText; }
    void SetText(const std::string& t);
    TTextSettings& TextSettings() { return fTextSettings; }
    const TTextSettings& TextSettings() const { return fTextSettings; }
    TStyledSettings StyledSettings() const { return fStyledSettings; }
    void SetStyledSettings(TStyledSettings s) { fStyledSettings = s; Repaint(); }

private:
    std::string fText;
    TTextSettings fTextSettings;
    TStyledSettings fStyledSettings = AllStyledSettings;
};
