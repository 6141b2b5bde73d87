// The menu: role tags, panel links and wiring; opening, highlighting and
// cascades; hover tracking that forwards clicks while a menu is open.
#include <functional>
#include <string_view>

#include "gui/core/root.h"
#include "gui/core/strings.h"
#include "titlebar/internal/caption_symbols.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

namespace {

// Repaints the owning window on every way out of a handler, exceptions included.
class RepaintGuard {
public:
    explicit RepaintGuard(std::function<void()> repaint) : fRepaint(std::move(repaint)) {}
    ~RepaintGuard() { fRepaint(); }
    RepaintGuard(const RepaintGuard&) = delete;
    RepaintGuard& operator=(const RepaintGuard&) = delete;

private:
    std::function<void()> fRepaint;
};

// A panel of the control whose link key is `key`: a rectangle whose
// TagString, trimmed and lower-cased, is that key. Its own tag is not looked at.
TRectangle* PanelFor(TComponent* c, const std::string& key) {
    auto* r = dynamic_cast<TRectangle*>(c);
    return r && RoleKey(r->TagString()) == key ? r : nullptr;
}

// Gives a top-level panel its place: a child of its menu-bar item, its top
// edge on the item's bottom edge.
void ShowPanelUnder(TRectangle* panel, TControl* item) {
    panel->SetParent(item);
    panel->Position().SetX(0);
    panel->Position().SetY(item->Height() + item->Position().Y());
    panel->SetVisible(true);
}

}  // namespace

// An item is read by the text of its label (not of a part with a role:
// its mark or its shortcut).
static std::string ItemText(const TFmxObject* item) {
    for (int i = 0; i < item->ChildrenCount(); ++i)
        if (auto* label = dynamic_cast<const TLabel*>(item->Children(i)); label && label->StyleName().empty())
            return label->Text();
    return item->Name();
}

// Assistive technologies see the same roles: a menu bar of menus, each
// holding its items; an item that opens a cascade is a menu itself.
void TfraTitleBar::TagMenuControl(TControl* c, const char* role) {
    c->SetStyleName(role);
    if (std::string_view(role) == RoleTag::Item) {
        c->SetAccessibleRole(TAccessibleRole::MenuItem);
        c->SetAccessibleName(ItemText(c));
        c->OnAccessibleStates = TMethodRef<TObject*, TAccessibleState&>(this, &TfraTitleBar::MenuAccessibleStates);
    }
    // A line has nothing to say; its component name is no text for a person.
    if (std::string_view(role) == RoleTag::Separator) c->SetAccessibleName("");
}

// Panels move between parents as they open, so each names its opener.
void TfraTitleBar::LinkPanel(TRectangle* panel, TControl* opener) {
    TagMenuControl(panel, RoleTag::Panel);
    panel->SetTagString(opener->Name());
    panel->SetAccessibleParent(opener);
    f_AccessiblePanels.push_back(panel);
    opener->SetAccessibleRole(TAccessibleRole::Menu);
    opener->OnAccessibleStates = TMethodRef<TObject*, TAccessibleState&>(this, &TfraTitleBar::MenuAccessibleStates);
}

// The shipped menu, in the order its accessible tree has always had; a
// host's menu goes by its data instead (AssignMenuRolesFrom).
void TfraTitleBar::AssignMenuRoles() {
    auto tag = [this](TControl* c, const char* role) { TagMenuControl(c, role); };
    auto link = [this](TRectangle* panel, TControl* opener) { LinkPanel(panel, opener); };
    layMenuBar->SetAccessibleRole(TAccessibleRole::MenuBar);
    layMenuBar->SetAccessibleName("");
    tag(lblFile, RoleTag::MenuBarItem);
    link(rect_SMBG_File, lblFile);
    tag(rect_ITEM_FileNew, RoleTag::Item);
    link(rect_SMBG_FileNew, rect_ITEM_FileNew);
    for (TRectangle* i : {rect_ITEM_NewCopy, rect_ITEM_NewCut, rect_ITEM_NewDel}) tag(i, RoleTag::Item);
    tag(rect_ITEM_FileOpen, RoleTag::Item);
    link(rect_SMBG_FileOpen, rect_ITEM_FileOpen);
    for (TRectangle* i : {rect_ITEM_OpenCopy, rect_ITEM_OpenCut}) tag(i, RoleTag::Item);
    link(rect_SMBG_CutAbout, rect_ITEM_OpenCut);
    tag(rect_ITEM_CutAbout, RoleTag::Item);
    tag(rect_ITEM_OpenDel, RoleTag::Item);
    link(rect_SMBG_DelAbout, rect_ITEM_OpenDel);
    tag(rect_ITEM_DelAbout, RoleTag::Item);
    for (TRectangle* i : {rect_ITEM_FileSave, rect_ITEM_FileExit}) tag(i, RoleTag::Item);
    tag(lblEdit, RoleTag::MenuBarItem);
    link(rect_SMBG_Edit, lblEdit);
    for (TRectangle* i : {rect_ITEM_EditCopy, rect_ITEM_EditCut, rect_ITEM_EditSelAll}) tag(i, RoleTag::Item);
    tag(lblHelp, RoleTag::MenuBarItem);
    link(rect_SMBG_Help, lblHelp);
    tag(rect_ITEM_About, RoleTag::Item);
    // Alt plus the key opens the label's menu (title_bar_keys.cpp).
    f_MenuKeys = {{vkF, lblFile}, {vkE, lblEdit}, {vkH, lblHelp}};
}

void TfraTitleBar::ApplyRoleSetup() {
    const int count = ComponentCount();
    for (int i = 0; i < count; ++i) {
        TComponent* c = Components(i);
        if (auto* label = dynamic_cast<TLabel*>(c)) {
            f_StyleN = RoleKey(label->StyleName());
            if (f_StyleN == RoleTag::MinButton || f_StyleN == RoleTag::MaxButton || f_StyleN == RoleTag::CloseButton) {
                label->SetHitTest(true);
                label->OnApplyStyleLookup = TNotifyEvent(this, &TfraTitleBar::CaptionButtonApplyStyle);
            }
            if (f_StyleN == RoleTag::MenuBarItem) {
                label->SetHitTest(true);
                label->OnMouseEnter = TNotifyEvent(this, &TfraTitleBar::MenuItemMouseEnter);
                label->OnMouseLeave = TNotifyEvent(this, &TfraTitleBar::MenuItemMouseLeave);
                label->OnMouseDown = TMouseEvent(this, &TfraTitleBar::MainMenuItemMouseDown);
            }
        }
        if (auto* image = dynamic_cast<TImage*>(c)) {
            image->SetHitTest(false);
            image->SetLocked(true);
            image->BitmapMargins().Set(1, 2, 1, 0);
        }
        if (auto* rect = dynamic_cast<TRectangle*>(c)) {
            f_StyleN = RoleKey(rect->StyleName());
            if (f_StyleN == RoleTag::Panel) {
                // Placed against the room the window shows popups in, and
                // shown past the window's edges where it does not fit.
                rect->SetBeyondWindow(true);
                rect->SetWidth(150);
                rect->Padding().SetTop(2);
                rect->Padding().SetLeft(2);
                rect->Padding().SetBottom(2);
                rect->Padding().SetRight(2);
                rect->Stroke().SetColor(ColorWithAlpha(rect->Stroke().Color(), 0.6f));
                // Every direct child counts, visible or not, with its margins.
                float sum = 0;
                for (int k = 0; k < rect->ChildrenCount(); ++k)
                    if (auto* child = dynamic_cast<TControl*>(rect->Children(k)))
                        sum = sum + child->Margins().Top() + child->Height() + child->Margins().Bottom();
                rect->SetHeight(2 * rect->Padding().Top() + sum);
                rect->SetVisible(false);
            }
            if (f_StyleN == RoleTag::Separator) rect->SetAccessibleRole(TAccessibleRole::Separator);
            if (f_StyleN == RoleTag::Item) SetUpMenuItem(rect);
        }
    }
    SetUpItemKinds();
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* item = dynamic_cast<TRectangle*>(Components(i)); item && RoleKey(item->StyleName()) == RoleTag::Item)
            MirrorMenuItem(item);
    // The theme's colours, on what the data gave in the shipped look.
    ApplyThemeLook();
}

void TfraTitleBar::SetUpMenuItem(TRectangle* item) {
    item->SetHitTest(true);
    item->Padding().SetAll(3);
    PutItemAtRest(item);
    item->OnMouseEnter = TNotifyEvent(this, &TfraTitleBar::MenuItemMouseEnter);
    item->OnMouseLeave = TNotifyEvent(this, &TfraTitleBar::MenuItemMouseLeave);
    item->OnMouseMove = TMouseMoveEvent(this, &TfraTitleBar::MenuItemMouseMove);
    AdoptItemClick(item);
}

TLabel* TfraTitleBar::AddItemText(TRectangle* item, const std::string& text) {
    auto* label = new TLabel(this);
    label->SetParent(item);
    label->SetAlign(TAlignLayout::Client);
    label->SetLocked(true);
    label->SetStyledSettings(TStyledSetting::Family | TStyledSetting::Size | TStyledSetting::Style);
    label->TextSettings().SetFontColor(BarTheme().MenuText);
    label->SetText(text);
    return label;
}

void TfraTitleBar::HideAllSubmenus() {
    const int count = ComponentCount();
    for (int i = 0; i < count; ++i)
        if (auto* r = dynamic_cast<TRectangle*>(Components(i))) {
            f_StyleN = RoleKey(r->StyleName());
            if (f_StyleN == RoleTag::Panel) r->SetVisible(false);
        }
    RepaintOwnerForm();
}

void TfraTitleBar::MainMenuItemMouseDown(TObject* Sender, TMouseButton, TShiftState, float, float) {
    RepaintGuard guard([this] { RepaintOwnerForm(); });
    auto* item = dynamic_cast<TLabel*>(Sender);
    if (!item) return;
    f_子菜单显示 = !f_子菜单显示;
    if (!f_子菜单显示) {
        HideAllSubmenus();
        return;
    }
    // Every panel of the item opens, right under it.
    const std::string key = RoleKey(item->Name());
    const int count = ComponentCount();
    for (int i = 0; i < count; ++i) {
        if (f_MouseLeave) return;
        TRectangle* panel = PanelFor(Components(i), key);
        if (!panel) continue;
        ShowPanelUnder(panel, item);
        PlaceOpenedPanel(panel, item, false);
        const int children = panel->ChildrenCount();
        for (int k = 0; k < children; ++k) {
            if (f_MouseLeave) return;
            MarkCascadeItem(panel->Children(k));
        }
    }
    tmrMenu->SetEnabled(true);
    ShowAccessKeys();
}

void TfraTitleBar::MenuItemMouseEnter(TObject* Sender) {
    f_MouseLeave = false;
    RepaintGuard guard([this] { RepaintOwnerForm(); });
    // Marks the cascade openers among an opened panel's children.
    auto markPanelCascades = [this](TFmxObject* panel) {
        const int children = panel->ChildrenCount();
        for (int k = 0; k < children; ++k) {
            if (f_MouseLeave) return;
            MarkCascadeItem(panel->Children(k));
        }
    };

    if (auto* item = dynamic_cast<TLabel*>(Sender)) {
        f_StyleN = RoleKey(item->StyleName());
        if (f_StyleN == RoleTag::MenuBarItem) {
            HideAllSubmenus();
            f_主菜单高亮显示条->SetParent(item);
            f_主菜单高亮显示条->SetVisible(true);
            if (f_子菜单显示) {
                // Only the first panel opens here, unlike a press.
                const std::string key = RoleKey(item->Name());
                const int count = ComponentCount();
                for (int i = 0; i < count; ++i) {
                    if (f_MouseLeave) return;
                    TRectangle* panel = PanelFor(Components(i), key);
                    if (!panel) continue;
                    ShowPanelUnder(panel, item);
                    PlaceOpenedPanel(panel, item, false);
                    markPanelCascades(panel);
                    return;
                }
            }
        }
    }

    if (auto* item = dynamic_cast<TRectangle*>(Sender)) {
        f_StyleN = RoleKey(item->StyleName());
        if (f_StyleN != RoleTag::Item) return;
        if (HoverIntentHolds(item)) return;
        AdoptItemClick(item);
        PutItemLit(item);
        // One highlight for pointer and keyboard: the keyboard's item is
        // left, and the keyboard goes on from this one.
        if (f_KeyItemFromKeys && f_KeyItem && f_KeyItem != item) PutItemAtRest(f_KeyItem);
        f_KeyItem = item;
        f_KeyItemPresses = PointerPresses();
        f_KeyItemFromKeys = false;
        // Close the cascades open beside it (its own included)...
        TFmxObject* holder = item->Parent();
        if (holder) {
            const int children = holder->ChildrenCount();
            for (int k = 0; k < children; ++k) {
                auto* sibling = dynamic_cast<TRectangle*>(holder->Children(k));
                if (sibling && RoleKey(sibling->StyleName()) == RoleTag::Panel) sibling->SetVisible(false);
            }
        }
        // ...then open its own to its right, overlapping it by one unit.
        const std::string key = RoleKey(item->Name());
        const int count = ComponentCount();
        for (int i = 0; i < count; ++i) {
            TRectangle* panel = PanelFor(Components(i), key);
            if (!panel) continue;
            panel->SetParent(holder);
            panel->Position().SetX(item->Width() + item->Position().X() - 1);
            panel->Position().SetY(item->Position().Y());
            panel->SetVisible(true);
            PlaceOpenedPanel(panel, item, true);
            markPanelCascades(panel);
        }
    }
}

void TfraTitleBar::MenuItemMouseLeave(TObject* Sender) {
    f_MouseLeave = true;
    if (auto* item = dynamic_cast<TLabel*>(Sender)) {
        f_StyleN = RoleKey(item->StyleName());
        // While a menu is open the bar stays on the item that was left.
        if (f_StyleN == RoleTag::MenuBarItem && !f_子菜单显示) f_主菜单高亮显示条->SetVisible(false);
    }
    if (auto* item = dynamic_cast<TRectangle*>(Sender)) {
        f_StyleN = RoleKey(item->StyleName());
        if (f_StyleN == RoleTag::Item) {
            PutItemAtRest(item);
        }
    }
}

void TfraTitleBar::SubmenuItemClick(TObject* Sender) {
    // An item with an arrow opens a cascade: clicking it leaves the menu open.
    auto* item = dynamic_cast<TControl*>(Sender);
    if (item && HasChildOfClass<TText>(item)) return;
    // A disabled item chooses nothing and leaves the menu as it is.
    if (item && !item->Enabled()) return;
    HideAllSubmenus();
    f_子菜单显示 = false;
    f_主菜单高亮显示条->SetVisible(false);
    if (!item) return;
    // Both handlers may free the item (a program rebuilding its menu).
    TWeak<TControl> chosen;
    chosen = item;
    TNotifyEvent own;
    for (const TItemClick& entry : fItemClicks)
        if (entry.item == item) own = entry.handler;
    ToggleChosenItem(item);
    // The window menu's items are the bar's own business, not the host's.
    if (OnItemChosen.Assigned() && !IsWindowMenuItem(item)) {
        const std::string name = item->Name();  // the handler may free the item
        OnItemChosen(*this, name);
    }
    if (chosen && own.Assigned()) own(Sender);
}

void TfraTitleBar::AdoptItemClick(TControl* item) {
    const TNotifyEvent menuClick(this, &TfraTitleBar::SubmenuItemClick);
    if (item->OnClick == menuClick || item->OnClick == TNotifyEvent(this, &TfraTitleBar::InterceptedClick)) return;
    std::erase_if(fItemClicks, [item](const TItemClick& e) { return !e.item || e.item == item; });
    if (item->OnClick.Assigned()) {
        TItemClick& entry = fItemClicks.emplace_back();
        entry.item = item;
        entry.handler = item->OnClick;
    }
    item->OnClick = menuClick;
}

void TfraTitleBar::MarkCascadeItem(TFmxObject* Item) {
    const std::string key = RoleKey(Item->Name());
    const int count = ComponentCount();
    for (int i = 0; i < count; ++i) {
        if (f_MouseLeave) return;
        if (PanelFor(Components(i), key)) EnsureCascadeArrow(Item, true);
    }
}

bool TfraTitleBar::EnsureCascadeArrow(TFmxObject* Item, bool CreateIfMissing) {
    const int children = Item->ChildrenCount();
    for (int k = 0; k < children; ++k)
        if (auto* arrow = dynamic_cast<TText*>(Item->Children(k))) {
            arrow->SetVisible(true);
            return true;
        }
    if (CreateIfMissing) CreateCascadeArrow(Item);
    return false;
}

void TfraTitleBar::CreateCascadeArrow(TFmxObject* Item) {
    auto* arrow = new TText(Item);
    arrow->SetParent(Item);
    arrow->SetAlign(TAlignLayout::MostRight);
    arrow->TextSettings().SetFontFamily(kCaptionSymbolFamily);
    arrow->TextSettings().SetFontSize(16);
    arrow->TextSettings().SetFontColor(BarTheme().MenuText);
    arrow->SetText("4");
    arrow->SetWidth(arrow->Height());
    arrow->SetHitTest(false);
    arrow->SetLocked(true);
    arrow->SetVisible(true);
    if (f_RightToLeft) {
        arrow->SetAlign(TAlignLayout::MostLeft);
        arrow->SetText("3");
    }
}

void TfraTitleBar::tmrMenuTimer(TObject* /*Sender*/) {
    IRoot* root = Root();
    if (!root) return;
    TControl* hovered = root->Hovered();
    if (!hovered) return;
    std::string& tag = fTickTag;  // reused, so an idle tick allocates nothing
    RoleKeyInto(tag, hovered->StyleName());
    const bool opener = tag == RoleTag::Item && EnsureCascadeArrow(hovered, false);
    if (tag == RoleTag::MenuBarItem || tag == RoleTag::Panel || tag == RoleTag::Separator ||
        tag == RoleTag::ScrollArrow || opener)
        return;
    // The keyboard arms the timer too, also while a control still carries
    // the interceptors: its own handlers go back first, so that what is
    // saved is always a control's own and never the interceptor itself.
    if (f_HoveredControl && f_HoveredControl->OnClick == TNotifyEvent(this, &TfraTitleBar::InterceptedClick))
        RestoreInterceptedHandlers();
    f_HoveredControl = hovered;
    f_SavedClickEvent = hovered->OnClick;
    f_SavedMouseLeaveEvent = hovered->OnMouseLeave;
    hovered->OnClick = TNotifyEvent(this, &TfraTitleBar::InterceptedClick);
    hovered->OnMouseLeave = TNotifyEvent(this, &TfraTitleBar::InterceptedMouseLeave);
    tmrMenu->SetEnabled(false);
}

void TfraTitleBar::InterceptedClick(TObject* Sender) {
    RepaintGuard guard([this] { RepaintOwnerForm(); });
    tmrMenu->SetEnabled(false);
    HideAllSubmenus();
    RestoreInterceptedHandlers();
    f_子菜单显示 = false;
    f_主菜单高亮显示条->SetVisible(false);
    // The control's own handlers run with the menu closed: leave, then click.
    // Its leave handler may free it: the handle then reads null.
    if (f_HoveredControl && f_HoveredControl->OnMouseLeave.Assigned()) f_HoveredControl->OnMouseLeave(Sender);
    if (f_HoveredControl && f_HoveredControl->OnClick.Assigned()) f_HoveredControl->OnClick(Sender);
}

void TfraTitleBar::RestoreInterceptedHandlers() {
    // A control freed since it was intercepted has nothing left to restore.
    if (!f_HoveredControl) return;
    f_HoveredControl->OnClick = f_SavedClickEvent;
    f_HoveredControl->OnMouseLeave = f_SavedMouseLeaveEvent;
}

void TfraTitleBar::InterceptedMouseLeave(TObject* Sender) {
    if (auto* item = dynamic_cast<TRectangle*>(Sender)) {
        f_StyleN = RoleKey(item->StyleName());
        if (f_StyleN == RoleTag::Item) {
            PutItemAtRest(item);
        }
    }
    RestoreInterceptedHandlers();
    tmrMenu->SetEnabled(f_子菜单显示);
}

// The two looks of an item, from the menu's brushes: highlighted (under the
// pointer or the keyboard) and at rest.
void TfraTitleBar::PutItemLit(TRectangle* item) {
    item->Fill().Assign(*f_子菜单高亮背景颜色);
    item->Stroke().Assign(*f_子菜单高亮边框颜色);
    f_LitItem = item;
}

void TfraTitleBar::PutItemAtRest(TRectangle* item) {
    if (!item) return;
    if (f_LitItem == item) f_LitItem = nullptr;
    item->Fill().Assign(*f_子菜单标准背景颜色);
    item->Stroke().Assign(*f_子菜单标准边框颜色);
}

TControl* TfraTitleBar::HighlightedMenuItem() const {
    TRectangle* lit = f_LitItem;
    return lit && lit->Shown() ? lit : nullptr;
}

void TfraTitleBar::MenuAccessibleStates(TObject* Sender, TAccessibleState& states) {
    auto* control = dynamic_cast<TControl*>(Sender);
    if (!control) return;
    states |= TAccessibleState::Selectable | TAccessibleState::Focusable;
    if (control == HighlightedMenuItem() || control == HighlightedBarLabel()) states |= TAccessibleState::Selected;
    // While the menu has the keyboard, the keys' place is the focus: the lit
    // item, else the bar's label (the focused control gives it up meanwhile).
    if (MenuHasKeyboard()) {
        TControl* place = HighlightedMenuItem();
        if (!place) place = HighlightedBarLabel();
        if (control == place) states |= TAccessibleState::Focused;
    }
    ItemKindStates(control, states);
    if (control->AccessibleRole() != TAccessibleRole::Menu) return;
    states |= TAccessibleState::Expandable;
    for (const TRectangle* panel : f_AccessiblePanels)
        if (panel->AccessibleParent() == control && panel->Visible()) states |= TAccessibleState::Expanded;
}

}  // namespace vostrel
