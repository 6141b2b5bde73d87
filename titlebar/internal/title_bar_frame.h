#pragma once
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "gui/controls/buttons.h"
#include "gui/controls/edit.h"
#include "gui/controls/effects.h"
#include "gui/controls/image.h"
#include "gui/controls/label.h"
#include "gui/controls/layout.h"
#include "gui/controls/shapes.h"
#include "gui/core/keys.h"
#include "gui/core/timer.h"
#include "gui/form/frame.h"
#include "gui/paint/brush.h"
#include "gui/styles/theme.h"
#include "titlebar/button_layout.h"
#include "titlebar/internal/role_tags.h"
#include "titlebar/menu_builder.h"
#include "titlebar/title_bar.h"

namespace vostrel {

struct LayoutObject;
struct TMenuItemKinds;
class TTitleBarSlot;

// The title bar's implementation: the shipped frame with its layout's
// fields (the shipped menu, the test controls) and its own state, behind
// the host's TTitleBar (titlebar/title_bar.h), which documents the
// operations overridden here. The shipped program, the library's own code
// and the tests use it; hosts never see it.
// Construction and shared operations: title_bar.cpp; the menu:
// title_bar_menu.cpp, and from the keyboard title_bar_keys.cpp; the window
// chrome: title_bar_chrome.cpp; the theme's look: title_bar_theme.cpp; the
// host's slots: title_bar_slots.cpp.
class TfraTitleBar : public TTitleBar {
public:
    explicit TfraTitleBar(TComponent* owner);
    ~TfraTitleBar() override;

    void SetCaption(const std::string& text) override;
    void SetDrawnCaption(const std::string& text) override;
    const std::string& DrawnCaption() const override;

    void SetButtonLayout(const TButtonLayout& layout) override;
    const TButtonLayout& ButtonLayout() const override { return f_ButtonLayout; }
    void SetTexts(const TTitleBarTexts& texts) override;
    const TTitleBarTexts& Texts() const override { return f_Texts; }
    // Mirrored: the application read right to left when the bar was made
    // (TApplication::SetBiDiMode): buttons at the left, picture and menus
    // at the right, panels opening leftwards, Left and Right swapped.
    bool RightToLeft() const override { return f_RightToLeft; }

    // Replacing the menu leaves the frame's fields for the shipped menu null.
    void SetMenu(const TMenuBuilder& menu) override;
    void LoadMenu(std::string_view resourceName) override;

    // Like any change from code, these raise no OnItemChosen.
    bool IsItemChecked(std::string_view name) const override;
    void SetItemChecked(std::string_view name, bool checked) override;
    bool IsItemEnabled(std::string_view name) const override;
    void SetItemEnabled(std::string_view name, bool enabled) override;
    std::string ItemShortcut(std::string_view name) const override;
    void SetItemShortcut(std::string_view name, std::string_view keys) override;

    TLayout* StartSlot() const override;
    TLayout* EndSlot() const override;

    TTitleBarDoubleClick DoubleClickAction() const override { return f_DoubleClickAction; }
    void SetDoubleClickAction(TTitleBarDoubleClick action) override;
    // The window menu (title_bar_window_menu.cpp). A right click on the
    // bar's free area, a long press there and Alt+Space open it.
    void ShowWindowMenu(TPointF client) override;
    // The bar's own window menu while it shows, else null.
    TRectangle* OpenWindowMenu() const;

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

    // The maximise button's glyph follows the window's real state, and
    // OnWindowStateChanged hears of each change once.
    void WindowStateChanged() override;
    // The bar's height and colours from the window's theme (title_bar_theme.cpp).
    void ApplyStyleLookup() override;
    void Loaded() override;
    // The menu from the keyboard: F10 or Alt alone, Alt plus a menu's key,
    // then arrows, Home, End, Enter, Space and Escape. The window losing
    // the keyboard closes it.
    void PreviewKeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override;
    void PreviewKeyUp(TKeyCode& key, TShiftState shift) override;
    void WindowDeactivated() override;
    // While the window lacks the keyboard the caption and the caption
    // buttons' glyphs are drawn in the theme's Text.Inactive colour
    // (title_bar_inactive.cpp); on by default.
    void WindowActivated() override;
    // The desktop's double-click action and button layout, followed as
    // they change (title_bar_desktop.cpp).
    void DesktopSettingsChanged() override;
    bool DimsWhenInactive() const override { return f_DimsWhenInactive; }
    void SetDimsWhenInactive(bool on) override;
    bool LooksInactive() const override { return !f_Undimmed.empty(); }
    // The window moved or was minimised: an open menu closes.
    void DismissPopups() override;
    // The smallest window at which the title bar still reads: the centred
    // caption clear of the caption buttons and the end slot (and of the
    // picture on the other side), the start slot and the "…" label beside
    // the picture. Set on the owning window.
    TPointF MinimumWindowSize() const override;
    // The menu item shown lit now (by the pointer or the keyboard), null
    // when none is: what an assistive technology reads as selected.
    TControl* HighlightedMenuItem() const;
    // Adds what a menu or an item is now for assistive technologies:
    // expanded while its panel is open, selected while lit.
    void MenuAccessibleStates(TObject* Sender, TAccessibleState& states);
    // Hover intent: moving from an item towards its open cascade across
    // other items keeps that cascade open (for as long as the pointer
    // heads for it, and at most kHoverIntentMs after it stops).
    bool HoverIntent() const override { return f_HoverIntent; }
    void SetHoverIntent(bool on) override;
    // The wheel over a panel that scrolls scrolls it.
    bool MouseWheel(TShiftState shift, float steps) override;
    // The bar's "…" label, shown while some menus do not fit on the bar
    // (they are its items then); null while none is needed yet.
    TLabel* MoreMenusLabel() const { return f_MoreLabel; }

    // A slot's content changed: the bar is arranged again (title_bar_slots.cpp).
    void SlotChanged();
    // A bar made with TTitleBar::Create comes in front of the form's other
    // children whenever a menu of it opens, so content the host adds after
    // it never covers its panels (a bar in a layout keeps its place).
    void SetKeepsInFront(bool on) { f_KeepsInFront = on; }
    void KeepInFront();

private:
    friend class TitleBarAccess;  // tests reach the state and private operations

    // The host's slots (title_bar_slots.cpp), made with the bar.
    void CreateSlots();
    TTitleBarSlot* f_StartSlot = nullptr;
    TTitleBarSlot* f_EndSlot = nullptr;
    bool f_ArrangingSlots = false;
    bool f_KeepsInFront = false;
    // The theme's look (title_bar_theme.cpp): the bar's height, and every
    // colour of the bar and its menu, applied to what the menu holds now.
    void ApplyThemeLook();
    const TTitleBarTheme& BarTheme() const;
    float BarHeight() const;
    // A shortcut's text: the items' text colour, fainter.
    TAlphaColor ShortcutColor() const;
    // The caption buttons' words and the window state last reported.
    TTitleBarTexts f_Texts;
    TWindowState f_ReportedState = TWindowState::wsNormal;

    void BindFields();
    // Puts the caption buttons, the picture and the menu bar on their
    // sides and keeps the caption clear of them (title_bar_layout.cpp).
    void ArrangeChrome();
    TAlignLayout BarSide() const;
    float CaptionInset() const;
    // A menu item's parts change sides, its text reads from the right.
    void MirrorMenuItem(TControl* item);
    void CreateMenuBrushes();
    void RepaintOwnerForm();
    // Sets MinimumWindowSize on the owning window: when loaded, and again
    // whenever the menu bar changes.
    void ArrangeFromDesktop();
    void ApplyMinimumWindowSize();
    void AssignMenuRoles();
    void TagMenuControl(TControl* c, const char* role);
    void LinkPanel(TRectangle* panel, TControl* opener);
    // A host's menu (title_bar_host_menu.cpp).
    void LoadMenuText(const std::string& text, std::string_view resourceName);
    void RemoveMenu();
    void ForgetShippedMenu();
    void AssignMenuRolesFrom(const std::vector<TComponent*>& made);
    void CheckMenuNames(const LayoutObject& root, std::string_view resourceName);
    void ApplyRoleSetup();
    void FollowDesktop();
    // What an item gets, whoever made it: hits, padding, its look at rest,
    // the pointer's handlers and the menu's click.
    void SetUpMenuItem(TRectangle* item);
    // The text of an item made in code (the window menu's, the "…" menu's),
    // in the look a layout's item text has.
    TLabel* AddItemText(TRectangle* item, const std::string& text);
    // Item kinds (menu_item_kinds.cpp): marks, shortcuts, access keys.
    void SetUpItemKinds();
    void ToggleChosenItem(TControl* item);
    bool ChooseByShortcut(TKeyCode key, TShiftState shift);
    bool MenuLetterKey(TKeyCode key, const std::vector<TRectangle*>& stops);
    bool MenuBarLetterKey(TKeyCode key);
    void ShowAccessKeys();
    void ItemKindStates(const TControl* item, TAccessibleState& states) const;

    // Caption buttons.
    void CaptionButtonApplyStyle(TObject* Sender);
    void CaptionButtonClick(TObject* Sender);
    void CaptionButtonMouseEnter(TObject* Sender);
    void CaptionButtonMouseLeave(TObject* Sender);
    // "2" (restore) while the owning window is maximised, else "1".
    const char* MaximiseGlyph() const;
    // Writes the maximise button's glyph, and the name it is read by with it.
    void SetMaximiseGlyph(const char* glyph);

    // The menu.
    void MainMenuItemMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y);
    void MenuItemMouseEnter(TObject* Sender);
    void MenuItemMouseLeave(TObject* Sender);
    void SubmenuItemClick(TObject* Sender);
    // Keeps an item's own OnClick (set by layout data or by the program)
    // to run after the menu closes, and puts the menu's handler in its
    // place, so no path can skip the closing.
    void AdoptItemClick(TControl* item);
    void HideAllSubmenus();
    void MarkCascadeItem(TFmxObject* Item);
    bool EnsureCascadeArrow(TFmxObject* Item, bool CreateIfMissing);
    void CreateCascadeArrow(TFmxObject* Item);
    void InterceptedClick(TObject* Sender);
    void InterceptedMouseLeave(TObject* Sender);
    void RestoreInterceptedHandlers();

    // Where an opened panel goes, and a panel taller than its room
    // scrolling (menu_placement.cpp, menu_scroll.cpp).
    void CreateMenuGeometryTimers();
    void PlaceOpenedPanel(TRectangle* panel, TControl* opener, bool cascade);
    void SetPanelView(TRectangle* panel, float height);
    TRectangle* MakeScrollArrow(TRectangle* panel, bool up);
    bool ScrollPanel(TRectangle* panel, float by);
    bool ItemInView(const TRectangle* item) const;
    void ScrollItemIntoView(TRectangle* item);
    float PanelPage(const TRectangle* panel) const;
    void ScrollArrowEnter(TObject* Sender);
    void ScrollArrowLeave(TObject* Sender);
    void ScrollArrowDown(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y);
    void tmrScrollTimer(TObject* Sender);
    // Menus that do not fit on the bar go into its "…" menu
    // (menu_bar_overflow.cpp).
    void LayOutMenuBar();
    float BarLabelWidth(const TLabel* label) const;
    TLabel* MakeMoreMenus();
    bool OpenMovedMenu(TKeyCode key);
    // Hover intent (menu_hover_intent.cpp).
    bool HoverIntentHolds(TRectangle* item);
    void MenuItemMouseMove(TObject* Sender, TShiftState Shift, float X, float Y);
    void tmrHoverIntentTimer(TObject* Sender);

    // The window menu and the double-click (title_bar_window_menu.cpp).
    TRectangle* MakeWindowMenu();
    void NameWindowMenuItems();
    void WindowMenuItemClick(TObject* Sender);
    bool IsWindowMenuItem(const TControl* item) const;
    bool WindowMenuKey(TKeyCode key, TShiftState shift);
    void RunDoubleClickAction();

    // The menu from the keyboard (title_bar_keys.cpp).
    struct TMenuKey {
        TKeyCode key;  // with Alt
        TLabel* label;
    };
    unsigned PointerPresses() const;
    bool MenuHasKeyboard();
    bool MenuKeyDown(TKeyCode key, TShiftState shift);
    bool MenuBarKey(TKeyCode key);
    bool MenuPanelKey(TKeyCode key);
    std::vector<TLabel*> MenuBarLabels();
    TLabel* HighlightedBarLabel() const;
    TRectangle* OpenTopPanel();
    TRectangle* InnermostOpenPanel();
    TRectangle* CascadeOf(const TControl* item);
    TRectangle* KeyItem();
    void EnterMenuBar();
    void MoveAlongBar(int step);
    void OpenMenuOf(TLabel* label);
    void OpenCascade(TRectangle* opener);
    void ClosePanel(TRectangle* panel);
    void CloseTopPanel();
    void ChooseItem(TRectangle* item);
    void LeaveMenu();
    void HighlightItem(TRectangle* item);
    void PutItemLit(TRectangle* item);
    void PutItemAtRest(TRectangle* item);

    // An item's own click handler, run after the menu closed (AdoptItemClick).
    struct TItemClick {
        TWeak<TControl> item;
        TNotifyEvent handler;
    };
    std::list<TItemClick> fItemClicks;  // a list: weak handles do not move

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
    // Alt plus one of these keys opens the label's menu; set with the roles.
    std::vector<TMenuKey> f_MenuKeys;
    // The item the keyboard is on: the last one it or the pointer
    // highlighted, as long as no press came after.
    TWeak<TRectangle> f_KeyItem;
    // Every panel of the menu, each naming its opener; owned as components.
    std::vector<TRectangle*> f_AccessiblePanels;
    // The item drawn lit (PutItemLit), until put at rest.
    TWeak<TRectangle> f_LitItem;
    unsigned f_KeyItemPresses = 0;
    // The keyboard put it there (the pointer's own item gets its leave).
    bool f_KeyItemFromKeys = false;
    // The bar was entered from the keyboard and no press came after.
    bool f_KeyBar = false;
    unsigned f_KeyBarPresses = 0;
    // Alt is held; and nothing else was pressed since it went down, key or
    // pointer, so its release alone enters or leaves the bar.
    bool f_AltDown = false;
    bool f_AltAlone = false;
    unsigned f_AltPresses = 0;
    // The key down the menu took: its key up is the menu's too.
    TKeyCode f_TakenKey = 0;
    // What the item kinds keep: access keys, shortcuts, what is shown.
    std::unique_ptr<TMenuItemKinds> fKinds;
    // Scrolling: the repeat of a strip pressed or rested on, and which.
    TTimer* tmrScroll = nullptr;
    TWeak<TRectangle> f_ScrollArrow;
    // The bar's overflow: the "…" label, its panel, the menus moved there.
    TWeak<TLabel> f_MoreLabel;
    TWeak<TRectangle> f_MorePanel;
    struct TMovedMenu {
        TWeak<TLabel> label;
        TWeak<TRectangle> item;  // its item in the "…" panel
    };
    std::list<TMovedMenu> f_MovedMenus;
    // Hover intent: on or off, the item waiting to take over, where the
    // pointer was last seen over an item.
    bool f_HoverIntent = false;
    TTimer* tmrHoverIntent = nullptr;
    TWeak<TRectangle> f_IntentItem;
    // The inactive look: each dimmed label with the look it had.
    void SetInactiveLook(bool inactive);
    void DimLabel(TLabel* label);
    struct TUndimmed {
        TWeak<TLabel> label;
        TStyledSettings settings;
        TAlphaColor color;
    };
    std::list<TUndimmed> f_Undimmed;  // a list: weak handles do not move
    bool f_DimsWhenInactive = true;
    bool f_WindowInactive = false;
    bool f_IntentCommitting = false;
    TPointF f_ItemPointer{};
    bool f_ItemPointerKnown = false;
    TTitleBarDoubleClick f_DoubleClickAction = TTitleBarDoubleClick::ToggleMaximise;
    // The own window menu's panel, made on first use (a new menu frees it).
    TWeak<TRectangle> f_WindowMenu;
    // The caption buttons' places and the direction (title_bar_layout.cpp).
    TButtonLayout f_ButtonLayout = TButtonLayout::Default();
    bool f_RightToLeft = false;
    bool f_PictureOnRight = false;
    // Items mirrored already: a menu set up again leaves them as they are.
    std::list<TWeak<TControl>> f_MirroredItems;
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


}  // namespace vostrel
