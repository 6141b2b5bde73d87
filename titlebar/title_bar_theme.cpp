// The bar's look from the window's theme (the TitleBar and Menu keys):
// its height, its band, the menus' labels, the panels and what they hold.
// Applied when the bar's style is looked up (before its first paint and
// whenever the theme changes) and to every menu the bar sets up.
#include <algorithm>
#include <cmath>

#include "gui/core/root.h"
#include "gui/core/strings.h"
#include "gui/styles/theme.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

namespace {

bool HasRole(const TFmxObject* o, const char* role) { return o && RoleKey(o->StyleName()) == role; }

// The text colours inside a panel: its items' texts, marks, arrows and
// glyphs, a shortcut fainter; the scroll strips take the panel's fill.
void ColourPanelContent(TFmxObject& o, const TTitleBarTheme& t, TAlphaColor shortcut) {
    for (int i = 0; i < o.ChildrenCount(); ++i) {
        TFmxObject* child = o.Children(i);
        if (auto* label = dynamic_cast<TLabel*>(child))
            label->TextSettings().SetFontColor(HasRole(label, RoleTag::Shortcut) ? shortcut : t.MenuText);
        else if (auto* text = dynamic_cast<TText*>(child))
            text->TextSettings().SetFontColor(t.MenuText);
        else if (auto* rect = dynamic_cast<TRectangle*>(child);
                 rect && !HasRole(rect, RoleTag::Item) && !HasRole(rect, RoleTag::Separator) && !HasRole(rect, RoleTag::Panel))
            rect->Fill().SetColor(t.MenuBackground);
        if (!HasRole(child, RoleTag::Panel)) ColourPanelContent(*child, t, shortcut);  // a cascade's panel has its turn
    }
}

}  // namespace

const TTitleBarTheme& TfraTitleBar::BarTheme() const {
    if (const IRoot* root = Root()) return root->Theme().TitleBar;
    return LightTheme().TitleBar;
}

float TfraTitleBar::BarHeight() const { return std::round(BarTheme().Height); }

TAlphaColor TfraTitleBar::ShortcutColor() const { return ColorWithAlpha(BarTheme().MenuText, 0.6f); }

void TfraTitleBar::ApplyStyleLookup() {
    TTitleBar::ApplyStyleLookup();
    ApplyThemeLook();
}

void TfraTitleBar::ApplyThemeLook() {
    if (!lblTitleText || !f_子菜单高亮背景颜色 || !f_主菜单高亮显示条) return;
    const TTitleBarTheme& t = BarTheme();
    rectTitleBarBG->Fill().SetColor(t.Background);
    rectTitleBarBG->SetOpacity(std::clamp(t.Opacity, 0.0f, 1.0f));
    f_子菜单高亮背景颜色->SetColor(t.MenuHighlight);
    f_子菜单高亮边框颜色->SetColor(t.MenuHighlightBorder);
    f_主菜单高亮显示条->Fill().Assign(*f_子菜单高亮背景颜色);
    f_主菜单高亮显示条->Stroke().Assign(*f_子菜单高亮边框颜色);
    if (TRectangle* lit = f_LitItem) PutItemLit(lit);
    const TAlphaColor shortcut = ShortcutColor();
    const int count = ComponentCount();
    for (int i = 0; i < count; ++i) {
        TComponent* c = Components(i);
        if (auto* label = dynamic_cast<TLabel*>(c); label && HasRole(label, RoleTag::MenuBarItem)) {
            label->SetStyledSettings(label->StyledSettings() & ~TStyledSetting::FontColor);
            label->TextSettings().SetFontColor(t.Text);
        } else if (auto* panel = dynamic_cast<TRectangle*>(c);
                   panel && (HasRole(panel, RoleTag::Panel) || panel == f_MorePanel.Get())) {
            panel->Fill().SetColor(t.MenuBackground);
            ColourPanelContent(*panel, t, shortcut);
        }
    }
    // The height: the band, its two rows, the picture and the caption
    // buttons (as wide as their row is high); then the chrome again.
    const float height = BarHeight();
    if (layTitleBar->Height() == height && Height() == height) return;
    const float row = std::round(height / 2);
    layTitleBar->SetHeight(height);
    layMinMaxCloseBar->SetHeight(row);
    layMenuBar->SetHeight(height - row);
    rectUserImage->SetWidth(height - rectUserImage->Margins().Top() - rectUserImage->Margins().Bottom());
    for (TLabel* button : {lblMinBtn, lblMaxBtn, lblCloseBtn}) button->SetWidth(row);
    SetHeight(height);
    ArrangeChrome();
    LayOutMenuBar();
    ApplyMinimumWindowSize();
    RepaintOwnerForm();
}

}  // namespace vostrel
