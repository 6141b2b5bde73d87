/*
 * Text whose font members come from the theme or from its own text settings, chosen member by
 * member by StyledSettings. Every change of text, text settings or styled settings repaints and,
 * with AutoSize on, grows the label to the measured text. The label also gives a trimmed
 * accessible name and can lend itself as another control's accessible label.
 */
#include "gui/controls/label.h"

#include <algorithm>
#include <cmath>
#include "gui/core/root.h"
#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"

namespace vostrel {

// Every text-settings change goes through TextChanged, as SetText does; the label takes no hits.
TLabel::TLabel(TComponent* owner) : TControl(owner), fTextSettings([this] { TextChanged(); }) {
    SetHitTest(false);
    SetSize(120, 17);
}

void TLabel::SetText(const std::string& t) {
    if (t == fText) return;
    fText = t;
    TextChanged();
}

void TLabel::SetStyledSettings(TStyledSettings s) {
    if (s == fStyledSettings) return;
    fStyledSettings = s;
    TextChanged();
}

void TLabel::SetAutoSize(bool v) {
    if (v == fAutoSize) return;
    fAutoSize = v;
    FitText();
}

void TLabel::TextChanged() {
    // Repaint first: FitText may also change the size.
    Repaint();
    FitText();
}

void TLabel::ApplyStyleLookup() {
    TControl::ApplyStyleLookup();
    FitText();
}

// Only once styles were applied: before that the theme the text is drawn
// in may not be the form's yet, and the first style pass fits it anyway.
void TLabel::FitText() {
    // Empty text measures nothing, so the label keeps its size.
    if (!fAutoSize || !StyleApplied() || fText.empty()) return;
    const IRoot* root = Root();
    if (!root) return;
    const TPointF need = TCanvas::MeasureTextAlone(fText, EffectiveFont(root->Theme()));
    // Without wrapping a 120-wide label whose text measures 150.3 becomes 151 wide, one measuring
    // 80 stays 120; with wrapping the width is kept and only the height may grow.
    const float w = fTextSettings.WordWrap() ? Width() : std::max(Width(), std::ceil(need.X));
    SetSize(w, std::max(Height(), std::ceil(need.Y)));
}

TFont TLabel::EffectiveFont(const TTheme& theme) const {
    const TFont& own = fTextSettings.Font();
    const auto styled = [this](TStyledSetting s) { return Has(fStyledSettings, s); };
    // Built member by member, so a label can keep its own size while taking the theme's family.
    TFont font;
    font.Family = styled(TStyledSetting::Family) ? theme.Font.Family : own.Family;
    font.Size = styled(TStyledSetting::Size) ? theme.Font.Size : own.Size;
    font.Style = styled(TStyledSetting::Style) ? theme.Font.Style : own.Style;
    return font;
}

void TLabel::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const auto styled = [this](TStyledSetting s) { return Has(fStyledSettings, s); };
    // The colour follows the same rule through the FontColor member, falling back to the theme's
    // text colour.
    const TAlphaColor color = styled(TStyledSetting::FontColor) ? theme.TextColor : fTextSettings.FontColor();
    canvas.DrawText(fText, LocalRect(), EffectiveFont(theme), color, fTextSettings.HorzAlign(),
                    fTextSettings.VertAlign(), fTextSettings.WordWrap(), fTextSettings.UnderlineAt(),
                    fTextSettings.Trimming());
}

TAccessibleRole TLabel::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::Label); }

std::string TLabel::AccessibleName() const { return GivenNameOr(ReadText()); }

std::string TLabel::ReadText() const {
    const size_t first = fText.find_first_not_of(" \t\r\n");
    const size_t last = fText.find_last_not_of(" \t\r\n");
    // Text of only spaces gives an empty name; "  OK \n" gives "OK".
    return first == std::string::npos ? std::string() : fText.substr(first, last - first + 1);
}

void TLabel::SetFocusControl(TControl* control) {
    // The old control is released only while it still names this label, so one taken over by
    // another label keeps that one.
    if (fFocusControl && fFocusControl->AccessibleLabel() == this) fFocusControl->SetAccessibleLabel(nullptr);
    fFocusControl = control;
    if (control) control->SetAccessibleLabel(this);
}

}  // namespace vostrel
