// The bar's overflow: menus whose labels do not fit on the bar (many
// menus, a narrow window) leave it for a "…" label at its end, whose
// panel holds an item for each, opening that menu's panel as a cascade.
// A moved menu's panel is linked to its item in place of its label, so
// opening, keys and choosing go through the menu's ordinary code.
#include <algorithm>
#include <cmath>

#include "gui/core/strings.h"
#include "gui/form/form.h"
#include "gui/paint/canvas.h"
#include "titlebar/internal/title_bar_frame.h"
#include "titlebar/internal/title_bar_slot.h"

namespace vostrel {

namespace {

bool HasRole(const TFmxObject* o, const char* role) { return o && RoleKey(o->StyleName()) == role; }

constexpr const char* kMoreName = "lblMoreMenus";

}  // namespace

float TfraTitleBar::BarLabelWidth(const TLabel* label) const {
    float width = label->Width();
    // A label fits its text once its style is applied, which for a menu
    // just put on the bar is the next paint: counted at that width now.
    if (auto* form = dynamic_cast<TForm*>(Owner()); form && label->AutoSize())
        width = std::max(width, std::ceil(TCanvas::MeasureTextAlone(label->Text(), label->EffectiveFont(form->Theme())).X));
    return width + label->Margins().Left() + label->Margins().Right();
}

TLabel* TfraTitleBar::MakeMoreMenus() {
    auto* label = new TLabel(this);
    label->SetName(kMoreName);
    label->SetParent(layMenuBar);
    label->SetAutoSize(true);
    label->SetSize(32, 32);
    label->SetStyledSettings(label->StyledSettings() & ~TStyledSetting::FontColor);
    label->TextSettings().SetFontColor(BarTheme().Text);
    label->TextSettings().SetHorzAlign(TTextAlign::Center);
    label->SetText("…");
    label->SetHitTest(true);
    label->OnMouseEnter = TNotifyEvent(this, &TfraTitleBar::MenuItemMouseEnter);
    label->OnMouseLeave = TNotifyEvent(this, &TfraTitleBar::MenuItemMouseLeave);
    label->OnMouseDown = TMouseEvent(this, &TfraTitleBar::MainMenuItemMouseDown);
    TagMenuControl(label, RoleTag::MenuBarItem);
    label->SetAccessibleName(f_Texts.moreMenus);
    label->SetVisible(false);
    lblTip->BringToFront();

    // Hangs in the frame until opened, as every panel does, below the title
    // bar's row, which the frame draws last.
    auto* panel = new TRectangle(this);
    panel->SetParent(this);
    panel->SendToBack();
    if (rectTitleBarBG) rectTitleBarBG->SendToBack();
    panel->SetName(std::string(kMoreName) + "Menu");
    panel->Fill().SetColor(BarTheme().MenuBackground);
    panel->Stroke().SetColor(ColorWithAlpha(TAlphaColors::Lightsteelblue, 0.6f));
    panel->SetWidth(150);
    panel->Padding().SetAll(2);
    panel->SetVisible(false);
    panel->SetBeyondWindow(true);
    LinkPanel(panel, label);
    f_MoreLabel = label;
    f_MorePanel = panel;
    // Hanging in the frame, it stays under the bar as every panel does.
    layTitleBar->BringToFront();
    return label;
}

void TfraTitleBar::LayOutMenuBar() {
    if (!layMenuBar || !lblTip) return;
    TLabel* more = f_MoreLabel ? f_MoreLabel.Get() : MakeMoreMenus();
    TRectangle* morePanel = f_MorePanel;
    // The bar's menus in their order, those moved away included.
    std::vector<TLabel*> labels;
    for (int i = 0; i < layMenuBar->ChildrenCount(); ++i) {
        auto* label = dynamic_cast<TLabel*>(layMenuBar->Children(i));
        if (!label || label == more || !HasRole(label, RoleTag::MenuBarItem)) continue;
        const bool moved = std::any_of(f_MovedMenus.begin(), f_MovedMenus.end(),
                                       [label](const TMovedMenu& m) { return m.label == label; });
        if (label->Visible() || moved) labels.push_back(label);
    }
    // In reading order: from the right in a right-to-left bar.
    std::stable_sort(labels.begin(), labels.end(), [this](const TLabel* a, const TLabel* b) {
        return f_RightToLeft ? a->Position().X() > b->Position().X() : a->Position().X() < b->Position().X();
    });
    // The bar's room: the frame's width less the picture's and the start slot's.
    const float room = Width() - (rectUserImage->Width() + rectUserImage->Margins().Left() + rectUserImage->Margins().Right()) -
                       (f_StartSlot ? f_StartSlot->Width() + f_StartSlot->Margins().Left() + f_StartSlot->Margins().Right() : 0);
    float total = 0;
    for (const TLabel* l : labels) total += BarLabelWidth(l);
    size_t keep = labels.size();
    if (total > room) {
        float used = BarLabelWidth(more);
        keep = 0;
        while (keep < labels.size() && used + BarLabelWidth(labels[keep]) <= room) used += BarLabelWidth(labels[keep++]);
    }
    // Nothing to do when the same menus are moved already.
    size_t movedNow = 0;
    for (const TMovedMenu& m : f_MovedMenus) movedNow += m.label ? 1 : 0;
    if (movedNow == labels.size() - keep &&
        std::all_of(labels.begin() + long(keep), labels.end(), [this](const TLabel* l) {
            return std::any_of(f_MovedMenus.begin(), f_MovedMenus.end(), [l](const TMovedMenu& m) { return m.label == l; });
        }))
        return;

    // The menu closes first, as a click elsewhere closes it.
    LeaveMenu();
    // Every moved menu goes back to its label...
    for (TMovedMenu& m : f_MovedMenus) {
        if (TLabel* label = m.label) {
            label->SetVisible(true);
            label->SetAlign(BarSide());
            if (TRectangle* item = m.item)
                if (TRectangle* panel = CascadeOf(item)) {
                    // Closed, it waits in the frame until its label opens it.
                    panel->SetParent(this);
                    panel->SetTagString(label->Name());
                    panel->SetAccessibleParent(label);
                }
        }
        delete m.item.Get();
    }
    f_MovedMenus.clear();
    // ...then those that do not fit leave it for an item of the "…" menu.
    float y = 0;
    for (size_t i = keep; i < labels.size() && morePanel; ++i) {
        TLabel* label = labels[i];
        const std::string key = RoleKey(label->Name());
        TRectangle* panel = nullptr;
        for (TRectangle* p : f_AccessiblePanels)
            if (RoleKey(p->TagString()) == key) panel = p;
        auto* item = new TRectangle(this);
        item->SetName("moreMenus_" + label->Name());
        // Placed past the items before it, so the aligner keeps the order.
        item->SetBounds(0, 1e6f + y, 140, 32);
        item->SetParent(morePanel);
        item->SetAlign(TAlignLayout::Top);
        y += 32;
        AddItemText(item, label->Text());
        // An empty picture's place, so the texts line up as in any panel.
        auto* picture = new TImage(this);
        picture->SetParent(item);
        picture->SetAlign(TAlignLayout::MostLeft);
        picture->SetSize(26, 26);
        picture->Margins().SetRight(9);
        picture->SetHitTest(false);
        picture->SetLocked(true);
        TagMenuControl(item, RoleTag::Item);
        SetUpMenuItem(item);
        MirrorMenuItem(item);
        if (panel) {
            panel->SetParent(this);
            panel->SetTagString(item->Name());
            panel->SetAccessibleParent(item);
            item->SetAccessibleRole(TAccessibleRole::Menu);
            item->OnAccessibleStates = TMethodRef<TObject*, TAccessibleState&>(this, &TfraTitleBar::MenuAccessibleStates);
        }
        // The aligner lays out hidden controls too: off the bar, it takes no room.
        label->SetVisible(false);
        label->SetAlign(TAlignLayout::None);
        TMovedMenu& moved = f_MovedMenus.emplace_back();
        moved.label = label;
        moved.item = item;
    }
    if (morePanel) morePanel->SetHeight(2 * morePanel->Padding().Bottom() + y);
    // Last on the bar, and on it only while it holds something.
    more->Position().SetX(f_RightToLeft ? -layMenuBar->Width() - 1000 : layMenuBar->Width() + 1000);
    more->SetAlign(f_MovedMenus.empty() ? TAlignLayout::None : BarSide());
    more->SetVisible(!f_MovedMenus.empty());
    layMenuBar->Realign();
    RepaintOwnerForm();
}

bool TfraTitleBar::OpenMovedMenu(TKeyCode key) {
    TLabel* more = f_MoreLabel;
    if (!more || !more->Shown()) return false;
    for (const TMenuKey& m : f_MenuKeys) {
        if (m.key != key || !m.label) continue;
        for (const TMovedMenu& moved : f_MovedMenus)
            if (moved.label == m.label && moved.item) {
                TRectangle* item = moved.item;
                OpenMenuOf(more);
                HighlightItem(item);
                OpenCascade(item);
                return true;
            }
    }
    return false;
}

}  // namespace vostrel
