// A host's own menu: layout data (LoadMenu) or a TMenuBuilder (SetMenu),
// checked for its role tags, put in place of the bar's menu and set up by
// the same code as the shipped one.
#include <functional>
#include <list>
#include <set>

#include "gui/core/resource_store.h"
#include "gui/core/strings.h"
#include "gui/core/weak.h"
#include "gui/loader/layout_loader.h"
#include "titlebar/menu_builder.h"
#include "titlebar/internal/menu_roles.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

void TfraTitleBar::SetMenu(const TMenuBuilder& menu) { LoadMenuText(menu.LayoutText(), "TMenuBuilder"); }

void TfraTitleBar::LoadMenu(std::string_view resourceName) {
    std::optional<std::string_view> text = ResourcesFor(this).Find(resourceName);
    if (!text) throw ELayoutError(ParseError{std::string(resourceName), 0, 0, "no such resource"});
    // The store may not last: the text is kept for as long as the load.
    LoadMenuText(std::string(*text), resourceName);
}

void TfraTitleBar::LoadMenuText(const std::string& text, std::string_view resourceName) {
    const LayoutDocument doc = ParseLayoutDocument(text, resourceName);
    const LayoutObject& root = doc.objects.front();
    auto fail = [&](SourcePos pos, const std::string& m) {
        throw ELayoutError(ParseError{std::string(resourceName), pos.line, pos.column, m});
    };
    if (root.className != "TfraTitleBar") fail(root.pos, "a menu's root object is a TfraTitleBar, not " + root.className);
    if (!root.properties.empty()) fail(root.properties.front().pos, "a menu's root object takes no properties");
    // Everything that can be found wrong is found before the old menu goes.
    CheckMenuRoles(root, resourceName);
    CheckMenuNames(root, resourceName);

    RemoveMenu();
    const std::vector<TComponent*> made = LoadLayoutPart(*this, "TfraTitleBar", this, root, resourceName, ResourcesFor(this));
    // The bar's labels go on the bar, before its tip (which fills the rest),
    // in the data's order: each starts past the others, unaligned on its
    // way, or the frame would realign those still in it onto one place.
    std::vector<TLabel*> labels;
    for (TComponent* c : made)
        if (auto* label = dynamic_cast<TLabel*>(c); label && RoleKey(label->StyleName()) == RoleTag::MenuBarItem)
            labels.push_back(label);
    for (TLabel* label : labels) label->SetAlign(TAlignLayout::None);
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i]->SetParent(layMenuBar);
        // Along the bar in reading order: from the right when it reads so.
        labels[i]->Position().SetX(f_RightToLeft ? -1e6f - float(i) : 1e6f + float(i));
        labels[i]->SetAlign(BarSide());
    }
    lblTip->BringToFront();
    AssignMenuRolesFrom(made);
    ApplyRoleSetup();
    // The bar's labels are laid out now, so the window knows how narrow
    // it may become with this menu whole.
    layMenuBar->Realign();
    LayOutMenuBar();
    ApplyMinimumWindowSize();
    RepaintOwnerForm();
}

// The loader refuses a name twice, but only once the old menu is gone:
// checked here, the bar keeps its menu. A name the old menu holds is free.
void TfraTitleBar::CheckMenuNames(const LayoutObject& root, std::string_view resourceName) {
    auto inMenu = [](const TComponent* c) {
        for (auto* o = dynamic_cast<const TFmxObject*>(c); o; o = o->Parent()) {
            const std::string role = RoleKey(o->StyleName());
            if (role == RoleTag::MenuBarItem || role == RoleTag::Panel) return true;
        }
        return false;
    };
    std::set<std::string> seen;
    std::function<void(const LayoutObject&)> check = [&](const LayoutObject& o) {
        const TComponent* taken = FindComponent(o.name);
        if (!seen.insert(o.name).second || (taken && !inMenu(taken)))
            throw ELayoutError(ParseError{std::string(resourceName), o.pos.line, o.pos.column,
                                          "the name '" + o.name + "' is taken" +
                                              (taken && !inMenu(taken) ? " by the title bar's own control" : "")});
        for (const LayoutObject& child : o.children) check(child);
    };
    for (const LayoutObject& child : root.children) check(child);
}

void TfraTitleBar::RemoveMenu() {
    // Closed first, the way a click elsewhere closes it: the timer's
    // interception undone, items at rest, the highlight bar hidden.
    LeaveMenu();
    // The highlight bar must not go down with the label it sits in.
    f_主菜单高亮显示条->SetParent(nullptr);
    // Panels hang where they were last opened, inside labels and other
    // panels: a weak handle tells which are still there to free.
    std::list<TWeak<TComponent>> doomed;
    const int count = ComponentCount();
    for (int i = 0; i < count; ++i) {
        auto* c = dynamic_cast<TControl*>(Components(i));
        const std::string role = c ? RoleKey(c->StyleName()) : std::string();
        if (role == RoleTag::MenuBarItem || role == RoleTag::Panel) doomed.emplace_back() = c;
    }
    for (TWeak<TComponent>& c : doomed)
        if (c) delete c.Get();
    f_AccessiblePanels.clear();
    f_MenuKeys.clear();
    f_MovedMenus.clear();
    f_KeyItem = nullptr;
    f_LitItem = nullptr;
    f_HoveredControl = nullptr;
    f_SavedClickEvent = {};
    f_SavedMouseLeaveEvent = {};
    f_子菜单显示 = false;
    f_KeyBar = false;
    f_MouseLeave = false;
    std::erase_if(fItemClicks, [](const TItemClick& e) { return !e.item; });
    ForgetShippedMenu();
}

void TfraTitleBar::ForgetShippedMenu() {
    lblFile = lblEdit = lblHelp = nullptr;
    for (TRectangle** r : {&rect_SMBG_File, &rect_SMBG_Edit, &rect_SMBG_Help, &rect_SMBG_FileOpen, &rect_SMBG_FileNew,
                           &rect_SMBG_CutAbout, &rect_SMBG_DelAbout, &rect_ITEM_FileOpen, &rect_ITEM_FileNew,
                           &rect_ITEM_FileSave, &rect_ITEM_FileExit, &rect_ITEM_EditCopy, &rect_ITEM_EditCut,
                           &rect_ITEM_EditSelAll, &rect_ITEM_About, &rect_ITEM_OpenCopy, &rect_ITEM_OpenCut,
                           &rect_ITEM_OpenDel, &rect_ITEM_NewCopy, &rect_ITEM_NewCut, &rect_ITEM_NewDel,
                           &rect_ITEM_CutAbout, &rect_ITEM_DelAbout})
        *r = nullptr;
    for (TLabel** l : {&lblFileOpen, &lblFileNew, &lblFileSave, &lblFileExit, &lblEditCopy, &lblEditCut, &lblSelAll,
                       &lblAbout, &lblOpenCopy, &lblOpenCut, &lblOpenDel, &lblNewCopy, &lblNewCut, &lblNewDel,
                       &lblCutAbout, &lblDelAbout})
        *l = nullptr;
    for (TImage** i : {&imgFileOpen, &imgFileNew, &imgFileSave, &imgFileExit, &imgEditCopy, &imgEditCut, &imgSelAll,
                       &imgAbout, &imgOpenCopy, &imgOpenCut, &imgOpenDel, &imgNewCopy, &imgNewCut, &imgNewDel,
                       &imgCutAbout, &imgDelAbout})
        *i = nullptr;
}

void TfraTitleBar::AssignMenuRolesFrom(const std::vector<TComponent*>& made) {
    layMenuBar->SetAccessibleRole(TAccessibleRole::MenuBar);
    // Items first, so that an opener is a menu whatever its tag said.
    for (TComponent* c : made) {
        auto* control = dynamic_cast<TControl*>(c);
        if (!control) continue;
        const std::string role = RoleKey(control->StyleName());
        if (role == RoleTag::MenuBarItem) {
            TagMenuControl(control, RoleTag::MenuBarItem);
            if (const TKeyCode key = AltKeyOf(control->TagString())) {
                f_MenuKeys.push_back({key, static_cast<TLabel*>(control)});
                control->SetTagString(AltKeyText(key));  // one spelling, whoever wrote it
            }
        }
        if (role == RoleTag::Item) TagMenuControl(control, RoleTag::Item);
        if (role == RoleTag::Separator) TagMenuControl(control, RoleTag::Separator);
    }
    for (TComponent* c : made) {
        auto* panel = dynamic_cast<TRectangle*>(c);
        if (!panel || RoleKey(panel->StyleName()) != RoleTag::Panel) continue;
        // CheckMenuRoles made sure the opener is there.
        const std::string key = RoleKey(panel->TagString());
        for (TComponent* o : made)
            if (auto* opener = dynamic_cast<TControl*>(o); opener && opener != panel && RoleKey(o->Name()) == key) {
                LinkPanel(panel, opener);
                break;
            }
    }
}

}  // namespace vostrel
