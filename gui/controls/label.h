#pragma once
#include <string>
#include "gui/controls/control.h"
#include "gui/paint/text_settings.h"

namespace vostrel {

class TTheme;

/// Text whose font settings come partly from the active style: the members of
/// StyledSettings are taken from the style, the rest from TextSettings.
class TLabel : public TControl {
public:
    /// A 120 × 17 label owned by owner, its font taken from the style.
    explicit TLabel(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    std::string AccessibleName() const override;
    /// The text as read aloud: without the spaces that only place it.
    std::string ReadText() const;
    /// The control this label names: an assistive technology reads the
    /// label's text as that control's name.
    TControl* FocusControl() const { return fFocusControl; }
    /// Sets FocusControl; nullptr for none. It reads nullptr once that control
    /// is freed.
    void SetFocusControl(TControl* control);
    /// The text, UTF-8.
    const std::string& Text() const { return fText; }
    /// Sets the text; an AutoSize label fits it.
    void SetText(const std::string& t);
    /// Font, colour and alignment for the members not in StyledSettings.
    /// @{
    TTextSettings& TextSettings() { return fTextSettings; }
    const TTextSettings& TextSettings() const { return fTextSettings; }
    /// @}
    /// Which font settings come from the theme (all by default).
    /// @{
    TStyledSettings StyledSettings() const { return fStyledSettings; }
    void SetStyledSettings(TStyledSettings s);
    /// @}
    /// The label grows to show its text whole: to the text's width and height
    /// on one line, or, when it wraps, to one line's height. It never shrinks
    /// below the size it was given. Measured in the font the label is drawn
    /// in, so it needs the form's theme: it fits when styles are applied and
    /// on every later change of text or font.
    bool AutoSize() const { return fAutoSize; }
    /// Sets AutoSize.
    void SetAutoSize(bool v);
    void Paint(TCanvas& canvas) override;
    void ApplyStyleLookup() override;
    /// The font the text is drawn in under a theme: each styled member from
    /// the theme, the others from TextSettings.
    TFont EffectiveFont(const TTheme& theme) const;

private:
    void TextChanged();
    void FitText();

    std::string fText;
    TTextSettings fTextSettings;
    TStyledSettings fStyledSettings = AllStyledSettings;
    bool fAutoSize = false;
    TWeak<TControl> fFocusControl;
};

}  // namespace vostrel
