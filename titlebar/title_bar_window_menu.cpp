// The window menu (a right click on the bar's free area, a long press
// there, Alt+Space) and what a double-click on that area does. The
// desktop's own menu is asked for first; where it offers none, the bar
// opens its own, a panel of the menu's kind: the same items, looks, keys
// and closing as the bar's menus, its choices kept from the host.
#include <cmath>
#include <string_view>

#include "gui/core/root.h"
#include "gui/core/strings.h"
#include "gui/form/form.h"
#include "gui/paint/canvas.h"
#include "titlebar/internal/caption_symbols.h"
#include "titlebar/internal/menu_placement.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

namespace {

// The items: name, text (the caption buttons' names), caption glyph.
struct TWindowMenuEntry {
    const char* name;
    TCaptionButtonText TTitleBarTexts::*text;
    const char* glyph;
};
constexpr TWindowMenuEntry kEntries[] = {
    {"itmWindowRestore", &TTitleBarTexts::restore, "2"},
    {"itmWindowMinimise", &TTitleBarTexts::minimise, "0"},
    {"itmWindowMaximise", &TTitleBarTexts::maximise, "1"},
    {"itmWindowClose", &TTitleBarTexts::close, "r"},
};
constexpr float kItemHeight = 32;
constexpr float kPanelPadding = 2;

float NaturalPanelHeight(const TRectangle* panel) {
    float sum = 0;
    for (int k = 0; k < panel->ChildrenCount(); ++k)
        if (auto* item = dynamic_cast<const TControl*>(panel->Children(k));
            item && RoleKey(item->StyleName()) == RoleTag::Item)
            sum += item->Height();
    return 2 * kPanelPadding + sum;
}

}  // namespace

void TfraTitleBar::SetDoubleClickAction(TTitleBarDoubleClick action) { f_DoubleClickAction = action; }

void TfraTitleBar::RunDoubleClickAction() {
    auto* form = dynamic_cast<TForm*>(Owner());
    switch (f_DoubleClickAction) {
        case TTitleBarDoubleClick::ToggleMaximise:
            // Whatever handler the maximise button has at this moment, with it as sender.
            if (lblMaxBtn->OnClick.Assigned()) lblMaxBtn->OnClick(lblMaxBtn);
            break;
        case TTitleBarDoubleClick::Minimise:
            if (lblMinBtn->OnClick.Assigned()) lblMinBtn->OnClick(lblMinBtn);
            break;
        case TTitleBarDoubleClick::Lower:
            if (form) form->LowerWindow();
            break;
        case TTitleBarDoubleClick::WindowMenu:
            // Where the double-click's second press went down.
            ShowWindowMenu(layTitleBar->LocalToAbsolute(f_MouseDownPosition));
            break;
        case TTitleBarDoubleClick::None: break;
    }
}

TRectangle* TfraTitleBar::OpenWindowMenu() const {
    TRectangle* panel = f_WindowMenu;
    return panel && panel->Visible() ? panel : nullptr;
}

bool TfraTitleBar::IsWindowMenuItem(const TControl* item) const {
    return item && f_WindowMenu && item->Parent() == f_WindowMenu.Get();
}

// Built in code as the menu's layout data would build a panel of items,
// then given the roles' setup the bar's own items get.
TRectangle* TfraTitleBar::MakeWindowMenu() {
    auto* panel = new TRectangle(this);
    panel->SetName("pnlWindowMenu");
    panel->SetParent(this);
    TagMenuControl(panel, RoleTag::Panel);
    panel->SetBeyondWindow(true);
    panel->SetVisible(false);
    panel->SetWidth(150);
    panel->Padding().SetAll(kPanelPadding);
    panel->Fill().SetColor(BarTheme().MenuBackground);
    panel->Stroke().SetColor(ColorWithAlpha(TAlphaColors::Lightsteelblue, 0.6f));
    // Read as a menu holding its items, wherever it is drawn from.
    panel->SetAccessibleRole(TAccessibleRole::Menu);
    panel->SetAccessibleName(f_Texts.windowMenu);
    float y = 0;
    for (const TWindowMenuEntry& e : kEntries) {
        auto* item = new TRectangle(this);
        item->SetName(e.name);
        item->SetParent(panel);
        // Top-aligned items keep the order of their places.
        item->SetBounds(kPanelPadding, kPanelPadding + y, 140, kItemHeight);
        item->SetAlign(TAlignLayout::Top);
        y += kItemHeight;
        AddItemText(item, (f_Texts.*e.text).name);
        // The caption button's glyph in the picture's place.
        auto* glyph = new TLabel(this);
        glyph->SetParent(item);
        glyph->SetAlign(TAlignLayout::MostLeft);
        glyph->SetWidth(26);
        glyph->Margins().SetRight(9);
        glyph->SetLocked(true);
        glyph->SetStyledSettings(TStyledSetting::Style);
        glyph->TextSettings().SetFontFamily(kCaptionSymbolFamily);
        glyph->TextSettings().SetFontSize(16);
        glyph->TextSettings().SetFontColor(BarTheme().MenuText);
        glyph->TextSettings().SetHorzAlign(TTextAlign::Center);
        glyph->SetText(e.glyph);
        glyph->SetAccessibleRole(TAccessibleRole::None);
        TagMenuControl(item, RoleTag::Item);
        item->SetAccessibleParent(panel);
        item->OnClick = TNotifyEvent(this, &TfraTitleBar::WindowMenuItemClick);
        SetUpMenuItem(item);
    }
    panel->SetHeight(NaturalPanelHeight(panel));
    f_WindowMenu = panel;
    return panel;
}

void TfraTitleBar::NameWindowMenuItems() {
    if (!f_WindowMenu) return;
    f_WindowMenu->SetAccessibleName(f_Texts.windowMenu);
    for (const TWindowMenuEntry& e : kEntries)
        if (auto* item = dynamic_cast<TControl*>(FindComponent(e.name)))
            for (int k = 0; k < item->ChildrenCount(); ++k)
                if (auto* text = dynamic_cast<TLabel*>(item->Children(k)); text && text->Align() == TAlignLayout::Client) {
                    text->SetText((f_Texts.*e.text).name);
                    item->SetAccessibleName(text->Text());
                    break;
                }
}

void TfraTitleBar::ShowWindowMenu(TPointF client) {
    auto* form = dynamic_cast<TForm*>(Owner());
    IRoot* root = Root();
    if (!form || !root) return;
    LeaveMenu();
    if (form->ShowDesktopWindowMenu(client)) return;
    KeepInFront();
    TRectangle* panel = f_WindowMenu ? f_WindowMenu.Get() : MakeWindowMenu();
    const TWindowState state = form->WindowState();
    SetItemEnabled("itmWindowRestore", state != TWindowState::wsNormal);
    SetItemEnabled("itmWindowMinimise", state != TWindowState::wsMinimized);
    SetItemEnabled("itmWindowMaximise", state != TWindowState::wsMaximized);
    // At the point, flipped above it or slid into the room where it does
    // not fit below, as a drop-down flips at its label.
    const TRectF natural = TRectF::FromSize(client.X, client.Y, panel->Width(), NaturalPanelHeight(panel));
    const TRectF placed =
        PlaceMenuPanel(TMenuOpening::Below, natural, {client.X, client.Y, client.X, client.Y}, root->PopupRoom());
    panel->Position().Set(AbsoluteToLocal({placed.Left, placed.Top}));
    SetPanelView(panel, placed.Height());
    panel->BringToFront();
    panel->SetVisible(true);
    // Open as a bar menu is: a click elsewhere closes it.
    f_子菜单显示 = true;
    f_MouseLeave = false;
    tmrMenu->SetEnabled(true);
    RepaintOwnerForm();
}

// Alt+Space: under the caption's left end, with the keyboard on the first
// item it may choose.
bool TfraTitleBar::WindowMenuKey(TKeyCode key, TShiftState shift) {
    if (key != vkSpace || !Has(shift, TShiftState::ssAlt) || Has(shift, TShiftState::ssCtrl) ||
        Has(shift, TShiftState::ssShift))
        return false;
    auto* form = dynamic_cast<TForm*>(Owner());
    const float caption =
        form ? TCanvas::MeasureTextAlone(lblTitleText->Text(), lblTitleText->EffectiveFont(form->Theme())).X : 0;
    const TRectF bar = lblTitleText->AbsoluteRect();
    const float left = std::max(bar.Left, std::floor((bar.Left + bar.Right - caption) / 2));
    ShowWindowMenu({left, layTitleBar->AbsoluteRect().Bottom});
    if (TRectangle* panel = OpenWindowMenu()) {
        for (int k = 0; k < panel->ChildrenCount(); ++k) {
            auto* item = dynamic_cast<TRectangle*>(panel->Children(k));
            if (item && RoleKey(item->StyleName()) == RoleTag::Item && item->Enabled()) {
                HighlightItem(item);
                break;
            }
        }
        f_KeyBar = true;
        f_KeyBarPresses = PointerPresses();
    }
    return true;
}

void TfraTitleBar::WindowMenuItemClick(TObject* Sender) {
    auto* item = dynamic_cast<TControl*>(Sender);
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!item || !form) return;
    const std::string_view name = item->Name();
    if (name == "itmWindowRestore") form->SetWindowState(TWindowState::wsNormal);
    if (name == "itmWindowMinimise") form->SetWindowState(TWindowState::wsMinimized);
    if (name == "itmWindowMaximise") form->SetWindowState(TWindowState::wsMaximized);
    if (name == "itmWindowClose") form->Close();
}

}  // namespace vostrel
