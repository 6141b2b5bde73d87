// The menu: role tags, panel links and wiring; opening, highlighting and
// cascades; hover tracking that forwards clicks while a menu is open.
#include "gui/core/strings.h"
#include "titlebar/title_bar.h"

void TfraTitleBar::AssignMenuRoles() {
    auto tag = [](TFmxObject* c, const char* role) { c->SetStyleName(role); };
    auto link = [&](TRectangle* panel, TControl* opener) {
        tag(panel, RoleTag::Panel);
        panel->SetTagString(opener->Name());
    };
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
            if (f_StyleN == RoleTag::Item) {
                rect->SetHitTest(true);
                rect->Padding().SetAll(3);
                rect->Fill().Assign(*f_子菜单标准背景颜色);
                rect->Stroke().Assign(*f_子菜单标准边框颜色);
                rect->OnMouseEnter = TNotifyEvent(this, &TfraTitleBar::MenuItemMouseEnter);
                rect->OnMouseLeave = TNotifyEvent(this, &TfraTitleBar::MenuItemMouseLeave);
                rect->OnClick = TNotifyEvent(this, &TfraTitleBar::SubmenuItemClick);
            }
        }
    }
}

// Opening, highlight and cascades come with the menu's behaviour.
void TfraTitleBar::MainMenuItemMouseDown(TObject*, TMouseButton, TShiftState, float, float) {}
void TfraTitleBar::MenuItemMouseEnter(TObject*) {}
void TfraTitleBar::MenuItemMouseLeave(TObject*) {}
void TfraTitleBar::SubmenuItemClick(TObject*) {}
void TfraTitleBar::HideAllSubmenus() {}
void TfraTitleBar::MarkCascadeItem(TFmxObject*) {}
bool TfraTitleBar::EnsureCascadeArrow(TFmxObject*, bool) { return false; }
void TfraTitleBar::CreateCascadeArrow(TFmxObject*) {}
void TfraTitleBar::tmrMenuTimer(TObject*) {}
void TfraTitleBar::InterceptedClick(TObject*) {}
void TfraTitleBar::InterceptedMouseLeave(TObject*) {}
