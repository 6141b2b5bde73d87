#pragma once
#include <string>
#include "gui/controls/control.h"
#include "gui/paint/text_settings.h"

class TTheme;

// Text whose font settings come partly from the active style: the members of
// StyledSettings are taken from the style, the rest from TextSettings.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    const std::string& Text() const { return fText; }
    void SetText(const std::string& t);
    TTextSettings& TextSettings() { return fTextSettings; }
    const TTextSettings& TextSettings() const { return fTextSettings; }
    TStyledSettings StyledSettings() const { return fStyledSettings; }
    void SetStyledSettings(TStyledSettings s);
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool v) { fAutoSize = v; }
    void Paint(TCanvas& canvas) override;
    // The font the text is drawn in under a theme: each styled member from
    // the theme, the others from TextSettings.
    TFont EffectiveFont(const TTheme& theme) const;

private:
    std::string fText;
    TTextSettings fTextSettings;
    TStyledSettings fStyledSettings = AllStyledSettings;
    bool fAutoSize = false;
};
