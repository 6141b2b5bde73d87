// Construction, destruction and the small shared operations of the frame.
#include "titlebar/internal/title_bar_frame.h"

#include <algorithm>
#include <cmath>
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/loader/layout_loader.h"
#include "titlebar/internal/caption_symbols.h"
#include "titlebar/internal/menu_item_kinds.h"
#include "titlebar/internal/menu_roles.h"
#include "titlebar/internal/title_bar_slot.h"
#include "titlebar/use_title_bar.h"

namespace vostrel {

TfraTitleBar::TfraTitleBar(TComponent* owner) : TTitleBar(owner), fKinds(std::make_unique<TMenuItemKinds>()) {
    // A frame created in code needs its class known to load its layout
    // (which comes from the application's resources: UseTitleBar).
    RegisterTitleBarClasses();
    // The caption symbols are drawn where their font is missing; before
    // the layout below measures them.
    RegisterCaptionSymbols();
    if (auto* form = dynamic_cast<TForm*>(owner)) f_ReportedState = form->WindowState();
    // 1. The frame's own layout creates every control, the menu's included.
    //    Its role tags are checked on the parsed data, before it is built.
    LoadOwnLayout(*this, "TfraTitleBar",
                  [](const LayoutObject& root, std::string_view name) { CheckFrameLayoutRoles(root, name); });
    BindFields();
    // The direction is the application's as the bar is made: in a
    // right-to-left one the bar's menus read from the right.
    if (auto* form = dynamic_cast<TForm*>(Owner()); form && form->Application())
        f_RightToLeft = form->Application()->BiDiMode() == TBiDiMode::RightToLeft;
    if (f_RightToLeft)
        for (TLabel* label : {lblFile, lblEdit, lblHelp}) label->Position().SetX(-label->Position().X());
    // 2. No press on the bar, no menu open, the pointer not gone from an item.
    f_MouseDowned = false;
    f_子菜单显示 = false;
    f_MouseLeave = false;
    // 3. Drop-down panels hang outside the menu bar.
    layMenuBar->SetClipChildren(false);
    // 4. The caption's size is the frame's own, not the style's.
    lblTitleText->SetStyledSettings(lblTitleText->StyledSettings() & ~TStyledSetting::Size);
    lblTitleText->TextSettings().SetFontSize(16);
    // 5. A dark, translucent band behind the bar.
    rectTitleBarBG->Fill().SetColor(TAlphaColors::Black);
    rectTitleBarBG->SetOpacity(0.3f);
    // 6. The user picture's layout takes the hits, not the picture.
    rectUserImage->SetStyleName(RoleTag::UserImage);
    rectUserImage->SetHitTest(false);
    layUserImage->SetHitTest(true);
    // 7. Hover tracking runs only while a menu is open.
    tmrMenu->SetEnabled(false);
    CreateMenuGeometryTimers();
    // 8. The tip and the test controls start hidden.
    lblTip->SetVisible(false);
    edtTest->SetVisible(false);
    btnTest->SetVisible(false);
    // 9. Caption buttons get their role tags.
    lblMinBtn->SetStyleName(RoleTag::MinButton);
    lblMaxBtn->SetStyleName(RoleTag::MaxButton);
    lblCloseBtn->SetStyleName(RoleTag::CloseButton);
    // Read as buttons by what they do, not by their glyphs.
    for (TLabel* button : {lblMinBtn, lblMaxBtn, lblCloseBtn}) button->SetAccessibleRole(TAccessibleRole::PushButton);
    // Their names and tooltips: the host's words (English until set).
    SetTexts(f_Texts);
    rectUserImage->SetAccessibleRole(TAccessibleRole::Image);
    rectUserImage->SetAccessibleName(f_Texts.userPicture);
    // The bar itself is no panel to the user: its parts are read in the
    // window's own place, and the caption as the window's name.
    SetAccessibleRole(TAccessibleRole::None);
    // The caption is the window's name; the label is not read a second time.
    lblTitleText->SetAccessibleRole(TAccessibleRole::None);
    if (auto* form = dynamic_cast<TForm*>(Owner())) form->SetAccessibleNameFrom(lblTitleText);
    // 10. The inner glow stays off until something turns it on.
    InnerGlowEffect->SetEnabled(false);
    // 11. to 13. Roles need the brushes; the caption buttons need their tags.
    CreateMenuBrushes();
    AssignMenuRoles();
    ApplyRoleSetup();
    // 14. Background first, title bar above the panels.
    rectTitleBarBG->SendToBack();
    layTitleBar->BringToFront();
    // The bar's free area drags the window (form_frame.cpp, title_bar_chrome.cpp).
    layTitleBar->SetDragsWindow(true);
    // 15. The highlight bar gets a parent only when the pointer enters a menu-bar item.
    f_主菜单高亮显示条 = std::make_unique<TRectangle>(nullptr);
    f_主菜单高亮显示条->SetAlign(TAlignLayout::Contents);
    f_主菜单高亮显示条->Fill().Assign(*f_子菜单高亮背景颜色);
    f_主菜单高亮显示条->Stroke().Assign(*f_子菜单高亮边框颜色);
    f_主菜单高亮显示条->SetVisible(false);
    f_主菜单高亮显示条->SetHitTest(false);
    f_主菜单高亮显示条->SetLocked(true);
    // The host's places in the bar, arranged with the rest.
    CreateSlots();
    // 16. A bar made in code is whole now; one in a window's layout is
    //     arranged again when that layout has loaded.
    ArrangeFromDesktop();
}

TfraTitleBar::~TfraTitleBar() {
    // The slots go while the bar is whole: what they hold tells it nothing now.
    f_ArrangingSlots = true;
    delete f_StartSlot;
    delete f_EndSlot;
    // The highlight bar may sit inside one of our labels: free it while they
    // exist, and the brushes with it, before the base frees the controls.
    f_主菜单高亮显示条.reset();
    f_子菜单高亮背景颜色.reset();
    f_子菜单标准背景颜色.reset();
    f_子菜单高亮边框颜色.reset();
    f_子菜单标准边框颜色.reset();
}

void TfraTitleBar::BindFields() {
    auto Bind = [this](auto*& field, const char* name) { BindComponent(*this, field, name, "layouts/TfraTitleBar.layout"); };
    Bind(rectTitleBarBG, "rectTitleBarBG");
    Bind(layTitleBar, "layTitleBar");
    Bind(layMenuUserImage, "layMenuUserImage");
    Bind(layMenuBar, "layMenuBar");
    Bind(lblFile, "lblFile");
    Bind(lblEdit, "lblEdit");
    Bind(lblHelp, "lblHelp");
    Bind(lblTip, "lblTip");
    Bind(rectUserImage, "rectUserImage");
    Bind(layUserImage, "layUserImage");
    Bind(GlowEffect1, "GlowEffect1");
    Bind(layMinMaxCloseBar, "layMinMaxCloseBar");
    Bind(lblTitleText, "lblTitleText");
    Bind(lblCloseBtn, "lblCloseBtn");
    Bind(lblMaxBtn, "lblMaxBtn");
    Bind(lblMinBtn, "lblMinBtn");
    Bind(btnTest, "btnTest");
    Bind(edtTest, "edtTest");
    Bind(btn2, "btn2");
    Bind(rectTitleBarSeparateBar, "rectTitleBarSeparateBar");
    Bind(InnerGlowEffect, "InnerGlowEffect");
    Bind(tmrMenu, "tmrMenu");
    Bind(rect_SMBG_File, "rect_SMBG_File");
    Bind(rect_SMBG_Edit, "rect_SMBG_Edit");
    Bind(rect_SMBG_Help, "rect_SMBG_Help");
    Bind(rect_SMBG_FileOpen, "rect_SMBG_FileOpen");
    Bind(rect_SMBG_FileNew, "rect_SMBG_FileNew");
    Bind(rect_SMBG_CutAbout, "rect_SMBG_CutAbout");
    Bind(rect_SMBG_DelAbout, "rect_SMBG_DelAbout");
    Bind(rect_ITEM_FileOpen, "rect_ITEM_FileOpen");
    Bind(rect_ITEM_FileNew, "rect_ITEM_FileNew");
    Bind(rect_ITEM_FileSave, "rect_ITEM_FileSave");
    Bind(rect_ITEM_FileExit, "rect_ITEM_FileExit");
    Bind(rect_ITEM_EditCopy, "rect_ITEM_EditCopy");
    Bind(rect_ITEM_EditCut, "rect_ITEM_EditCut");
    Bind(rect_ITEM_EditSelAll, "rect_ITEM_EditSelAll");
    Bind(rect_ITEM_About, "rect_ITEM_About");
    Bind(rect_ITEM_OpenCopy, "rect_ITEM_OpenCopy");
    Bind(rect_ITEM_OpenCut, "rect_ITEM_OpenCut");
    Bind(rect_ITEM_OpenDel, "rect_ITEM_OpenDel");
    Bind(rect_ITEM_NewCopy, "rect_ITEM_NewCopy");
    Bind(rect_ITEM_NewCut, "rect_ITEM_NewCut");
    Bind(rect_ITEM_NewDel, "rect_ITEM_NewDel");
    Bind(rect_ITEM_CutAbout, "rect_ITEM_CutAbout");
    Bind(rect_ITEM_DelAbout, "rect_ITEM_DelAbout");
    Bind(lblFileOpen, "lblFileOpen");
    Bind(lblFileNew, "lblFileNew");
    Bind(lblFileSave, "lblFileSave");
    Bind(lblFileExit, "lblFileExit");
    Bind(lblEditCopy, "lblEditCopy");
    Bind(lblEditCut, "lblEditCut");
    Bind(lblSelAll, "lblSelAll");
    Bind(lblAbout, "lblAbout");
    Bind(lblOpenCopy, "lblOpenCopy");
    Bind(lblOpenCut, "lblOpenCut");
    Bind(lblOpenDel, "lblOpenDel");
    Bind(lblNewCopy, "lblNewCopy");
    Bind(lblNewCut, "lblNewCut");
    Bind(lblNewDel, "lblNewDel");
    Bind(lblCutAbout, "lblCutAbout");
    Bind(lblDelAbout, "lblDelAbout");
    Bind(imgFileOpen, "imgFileOpen");
    Bind(imgFileNew, "imgFileNew");
    Bind(imgFileSave, "imgFileSave");
    Bind(imgFileExit, "imgFileExit");
    Bind(imgEditCopy, "imgEditCopy");
    Bind(imgEditCut, "imgEditCut");
    Bind(imgSelAll, "imgSelAll");
    Bind(imgAbout, "imgAbout");
    Bind(imgOpenCopy, "imgOpenCopy");
    Bind(imgOpenCut, "imgOpenCut");
    Bind(imgOpenDel, "imgOpenDel");
    Bind(imgNewCopy, "imgNewCopy");
    Bind(imgNewCut, "imgNewCut");
    Bind(imgNewDel, "imgNewDel");
    Bind(imgCutAbout, "imgCutAbout");
    Bind(imgDelAbout, "imgDelAbout");
}

void TfraTitleBar::CreateMenuBrushes() {
    f_子菜单高亮背景颜色 = std::make_unique<TBrush>(TBrushKind::Solid, TAlphaColors::Slategray);
    f_子菜单高亮背景颜色->SetColor(ColorWithAlpha(f_子菜单高亮背景颜色->Color(), 0.2f));
    f_子菜单高亮边框颜色 = std::make_unique<TStrokeBrush>(TBrushKind::Solid, TAlphaColors::Slategray);
    f_子菜单高亮边框颜色->SetColor(ColorWithAlpha(f_子菜单高亮边框颜色->Color(), 0.6f));
    f_子菜单标准背景颜色 = std::make_unique<TBrush>(TBrushKind::None, 0);
    f_子菜单标准边框颜色 = std::make_unique<TStrokeBrush>(TBrushKind::None, 0);
}

// Goes through four single-precision channels in 0..1, as a floating-point
// colour does; each channel comes back rounded half to even.
TAlphaColor TfraTitleBar::ColorWithAlpha(TAlphaColor color, float alpha) {
    auto toByte = [](float channel) -> uint32_t {
        float v = std::nearbyint(channel * 255.0f);
        if (!(v >= 0.0f)) return 0u;  // negative or not a number
        return static_cast<uint32_t>(std::min(v, 255.0f));
    };
    const float r = float(RedOf(color)) / 255.0f;
    const float g = float(GreenOf(color)) / 255.0f;
    const float b = float(BlueOf(color)) / 255.0f;
    return (toByte(alpha) << 24) | (toByte(r) << 16) | (toByte(g) << 8) | toByte(b);
}

void TfraTitleBar::RepaintOwnerForm() {
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!form || form->ChildrenCount() == 0) return;
    if (auto* first = dynamic_cast<TControl*>(form->Children(0))) first->Repaint();
}

void TfraTitleBar::SetCaption(const std::string& text) {
    SetDrawnCaption(text);
    if (auto* form = dynamic_cast<TForm*>(Owner())) form->SetCaption(text);
}

void TfraTitleBar::SetDrawnCaption(const std::string& text) { lblTitleText->SetText(text); }

const std::string& TfraTitleBar::DrawnCaption() const { return lblTitleText->Text(); }

void TfraTitleBar::FrameResize(TObject* /*Sender*/) {
    SetHeight(BarHeight());
    // The bar's menus that no longer fit go into its "…" menu, and back.
    LayOutMenuBar();
}

}  // namespace vostrel
