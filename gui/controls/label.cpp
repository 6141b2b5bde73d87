#include "gui/controls/label.h"

#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"

TLabel::TLabel(TComponent* owner) : TControl(owner), fTextSettings([this] { Repaint(); }) {
    SetHitTest(false);
    SetSize(120, 17);
}

void TLabel::SetText(const std::string& t) {
    if (t == fText) return;
    fText = t;
    Repaint();
}

void TLabel::SetStyledSettings(TStyledSettings s) {
    if (s == fStyledSettings) return;
    fStyledSettings = s;
    Repaint();
}

TFont TLabel::EffectiveFont(const TTheme& theme) const {
    const TFont& own = fTextSettings.Font();
    const auto styled = [this](TStyledSetting s) { return Has(fStyledSettings, s); };
    TFont font;
    font.Family = styled(TStyledSetting::Family) ? theme.Font.Family : own.Family;
    font.Size = styled(TStyledSetting::Size) ? theme.Font.Size : own.Size;
    font.Style = styled(TStyledSetting::Style) ? theme.Font.Style : own.Style;
    return font;
}

void TLabel::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const auto styled = [this](TStyledSetting s) { return Has(fStyledSettings, s); };
    const TAlphaColor color = styled(TStyledSetting::FontColor) ? theme.TextColor : fTextSettings.FontColor();
    canvas.DrawText(fText, LocalRect(), EffectiveFont(theme), color, fTextSettings.HorzAlign(),
                    fTextSettings.VertAlign(), fTextSettings.WordWrap());
}
