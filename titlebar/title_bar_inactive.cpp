// The inactive look: while the window lacks the keyboard, the caption and
// the caption buttons' glyphs dim to the theme's Text.Inactive colour.
#include "gui/form/form.h"
#include "gui/styles/theme.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

void TfraTitleBar::WindowActivated() {
    TFrame::WindowActivated();
    SetInactiveLook(false);
}

void TfraTitleBar::SetDimsWhenInactive(bool on) {
    if (on == f_DimsWhenInactive) return;
    f_DimsWhenInactive = on;
    SetInactiveLook(f_WindowInactive);
}

void TfraTitleBar::SetInactiveLook(bool inactive) {
    f_WindowInactive = inactive;
    // Back to the look each label had, then dimmed afresh if still called for.
    for (TUndimmed& u : f_Undimmed)
        if (TLabel* label = u.label) {
            label->SetStyledSettings(u.settings);
            label->TextSettings().SetFontColor(u.color);
        }
    f_Undimmed.clear();
    if (!inactive || !f_DimsWhenInactive || !lblTitleText) return;
    for (TLabel* label : {lblTitleText, lblMinBtn, lblMaxBtn, lblCloseBtn}) DimLabel(label);
}

void TfraTitleBar::DimLabel(TLabel* label) {
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!label || !form) return;
    std::erase_if(f_Undimmed, [&](const TUndimmed& u) { return u.label == label; });
    f_Undimmed.emplace_back();
    TUndimmed& u = f_Undimmed.back();
    u.label = label;
    u.settings = label->StyledSettings();
    u.color = label->TextSettings().FontColor();
    label->SetStyledSettings(label->StyledSettings() & ~TStyledSetting::FontColor);
    label->TextSettings().SetFontColor(form->Theme().InactiveTextColor);
}

}  // namespace vostrel
