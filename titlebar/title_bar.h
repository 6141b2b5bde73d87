#pragma once
#include <memory>
#include <string>
#include "gui/controls/buttons.h"
#include "gui/controls/edit.h"
#include "gui/controls/effects.h"
#include "gui/controls/image.h"
#include "gui/controls/label.h"
#include "gui/controls/layout.h"
#include "gui/controls/shapes.h"
#include "gui/core/timer.h"
#include "gui/form/frame.h"
#include "gui/paint/brush.h"

namespace vostrel {

// The title bar of a borderless window: caption, caption buttons, dragging,
// the user picture and a menu made of plain rectangles, labels and images.
// Construction and shared operations: title_bar.cpp; the menu:
// title_bar_menu.cpp; the window chrome: title_bar_chrome.cpp.
class TfraTitleBar : public TFrame {
public:
    explicit TfraTitleBar(TComponent* owner);
    ~TfraTitleBar() override;

    // Controls of the frame's layout.
    TRectangle* rectTitleBarBG = nullptr;
    TLayout* layTitleBar = nullptr;
    TLayout* layMenuUserImage = nullptr;
    TLayout* layMenuBar = nullptr;
    TLabel* lblFile = nullptr;
    TLabel* lblEdit = nullptr;
    TLabel* lblHelp = nullptr;
    TLabel* lblTip = nullptr;
    TRectangle* rectUserImage = nullptr;
    TLayout* layUserImage = nullptr;
    TGlowEffect* GlowEffect1 = nullptr;
    TLayout* layMinMaxCloseBar = nullptr;
    TLabel* lblTitleText = nullptr;
    TLabel* lblCloseBtn = nullptr;
    TLabel* lblMaxBtn = nullptr;
    TLabel* lblMinBtn = nullptr;
    TButton* btnTest = nullptr;
    TEdit* edtTest = nullptr;
    TSearchEditButton* btn2 = nullptr;
    TRectangle* rectTitleBarSeparateBar = nullptr;
    TInnerGlowEffect* InnerGlowEffect = nullptr;
    TTimer* tmrMenu = nullptr;
    // The menu: panels, items, and each item's label and picture.
    TRectangle *rect_SMBG_File = nullptr, *rect_SMBG_Edit = nullptr, *rect_SMBG_Help = nullptr,
               *rect_SMBG_FileOpen = nullptr, *rect_SMBG_FileNew = nullptr, *rect_SMBG_CutAbout = nullptr,
               *rect_SMBG_DelAbout = nullptr;
    TRectangle *rect_ITEM_FileOpen = nullptr, *rect_ITEM_FileNew = nullptr, *rect_ITEM_FileSave = nullptr,
               *rect_ITEM_FileExit = nullptr, *rect_ITEM_EditCopy = nullptr, *rect_ITEM_EditCut = nullptr,
               *rect_ITEM_EditSelAll = nullptr, *rect_ITEM_About = nullptr, *rect_ITEM_OpenCopy = nullptr,
               *rect_ITEM_OpenCut = nullptr, *rect_ITEM_OpenDel = nullptr, *rect_ITEM_NewCopy = nullptr,
               *rect_ITEM_NewCut = nullptr, *rect_ITEM_NewDel = nullptr, *rect_ITEM_CutAbout = nullptr,
               *rect_ITEM_DelAbout = nullptr;
    TLabel *lblFileOpen = nullptr, *lblFileNew = nullptr, *lblFileSave = nullptr, *lblFileExit = nullptr,
           *lblEditCopy = nullptr, *lblEditCut = nullptr, *lblSelAll = nullptr, *lblAbout = nullptr,
           *lblOpenCopy = nullptr, *lblOpenCut = nullptr, *lblOpenDel = nullptr, *lblNewCopy = nullptr,
           *lblNewCut = nullptr, *lblNewDel = nullptr, *lblCutAbout = nullptr, *lblDelAbout = nullptr;
    TImage *imgFileOpen = nullptr, *imgFileNew = nullptr, *imgFileSave = nullptr, *imgFileExit = nullptr,
           *imgEditCopy = nullptr, *imgEditCut = nullptr, *imgSelAll = nullptr, *imgAbout = nullptr,
           *imgOpenCopy = nullptr, *imgOpenCut = nullptr, *imgOpenDel = nullptr, *imgNewCopy = nullptr,
           *imgNewCut = nullptr, *imgNewDel = nullptr, *imgCutAbout = nullptr, *imgDelAbout = nullptr;

    // Handlers the layout binds by name.
    void FrameResize(TObject* Sender);
    void layTitleBarDblClick(TObject* Sender);
    void layTitleBarMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y);
    void layTitleBarMouseMove(TObject* Sender, TShiftState Shift, float X, float Y);
    void layTitleBarMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y);
    void layUserImageMouseEnter(TObject* Sender);
    void layUserImageMouseLeave(TObject* Sender);
    void tmrMenuTimer(TObject* Sender);

    static TAlphaColor ColorWithAlpha(TAlphaColor color, float alpha);

    // The maximise button's glyph follows the window's real state.
    void WindowStateChanged() override;
    void Loaded() override;
    // The smallest window at which the title bar still reads: the centred
    // caption clear of the caption buttons (and of the picture on the
    // other side), the menu bar's labels whole. Set on the owning window.
    TPointF MinimumWindowSize() const;  // X: width, Y: height

private:
    friend class TitleBarAccess;  // tests reach the state and private operations

    void BindFields();
    void CreateMenuBrushes();
    void RepaintOwnerForm();
    void AssignMenuRoles();
    void ApplyRoleSetup();

    // Caption buttons.
    void CaptionButtonApplyStyle(TObject* Sender);
    void CaptionButtonClick(TObject* Sender);
    void CaptionButtonMouseEnter(TObject* Sender);
    void CaptionButtonMouseLeave(TObject* Sender);
    // "2" (restore) while the owning window is maximised, else "1".
    const char* MaximiseGlyph() const;

    // The menu.
    void MainMenuItemMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y);
    void MenuItemMouseEnter(TObject* Sender);
    void MenuItemMouseLeave(TObject* Sender);
    void SubmenuItemClick(TObject* Sender);
    void HideAllSubmenus();
    void MarkCascadeItem(TFmxObject* Item);
    bool EnsureCascadeArrow(TFmxObject* Item, bool CreateIfMissing);
    void CreateCascadeArrow(TFmxObject* Item);
    void InterceptedClick(TObject* Sender);
    void InterceptedMouseLeave(TObject* Sender);
    void RestoreInterceptedHandlers();

    // Frame state.
    bool f_MouseDowned = false;
    TPointF f_MouseDownPosition{};
    std::string f_StyleN;
    std::unique_ptr<TBrush> f_子菜单高亮背景颜色;
    std::unique_ptr<TBrush> f_子菜单标准背景颜色;
    std::unique_ptr<TStrokeBrush> f_子菜单高亮边框颜色;
    std::unique_ptr<TStrokeBrush> f_子菜单标准边框颜色;
    // The intercepted control, across timer ticks; null once it is freed.
    TWeak<TControl> f_HoveredControl;
    TNotifyEvent f_SavedClickEvent;
    TNotifyEvent f_SavedMouseLeaveEvent;
    // Unowned in the component sense: it moves between menu-bar labels.
    std::unique_ptr<TRectangle> f_主菜单高亮显示条;
    bool f_子菜单显示 = false;
    bool f_MouseLeave = false;
    // Scratch for the timer's role tag: a local value in effect, kept here
    // only so that its buffer is reused from tick to tick.
    std::string fTickTag;
};

// Whether a direct child of Obj is of class T or derived from it.
template <typename T>
bool HasChildOfClass(const TFmxObject* Obj) {
    for (int i = 0; i < Obj->ChildrenCount(); ++i)
        if (dynamic_cast<const T*>(Obj->Children(i))) return true;
    return false;
}

// The role tags the title bar tests.
namespace RoleTag {
inline constexpr const char* MinButton = "minstyle";
inline constexpr const char* MaxButton = "maxstyle";
inline constexpr const char* CloseButton = "closestyle";
inline constexpr const char* UserImage = "userheadimagestyle";
inline constexpr const char* MenuBarItem = "mainmenuitemstyle";
inline constexpr const char* Panel = "submenubackgroundstyle";
inline constexpr const char* Item = "submenusitemtyle";
inline constexpr const char* Separator = "menuseparatorstyle";
}  // namespace RoleTag

}  // namespace vostrel
