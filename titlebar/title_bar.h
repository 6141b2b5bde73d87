#pragma once
/// \file
/// The title bar as a host program sees it: TTitleBar and what it takes.
#include <string>
#include <string_view>

#include "gui/controls/layout.h"
#include "gui/core/events.h"
#include "gui/core/geometry.h"
#include "gui/form/frame.h"
#include "gui/platform/backend.h"
#include "titlebar/button_layout.h"
#include "titlebar/menu_builder.h"

namespace vostrel {

class TForm;
class TTitleBar;

/// What a double-click on the bar's free area does.
enum class TTitleBarDoubleClick {
    ToggleMaximise,  ///< maximise, or restore a maximised window (the default)
    Minimise,        ///< minimise the window
    Lower,           ///< put the window below the others, where the window system can
    WindowMenu,      ///< open the window menu there
    None,            ///< nothing
};

/// What one caption button is read as and what its tooltip says.
struct TCaptionButtonText {
    std::string name;     ///< the accessible name
    std::string tooltip;  ///< the text shown while the pointer rests on it; empty for none
    /// Whether name and tooltip are both the same.
    bool operator==(const TCaptionButtonText&) const = default;
};

/// The words the bar speaks: what its caption buttons are read as and say
/// in their tooltips, and the accessible names of its other parts.
///
/// The maximise button is read as `restore` while the window is maximised.
/// The window menu's items take the caption buttons' names.
struct TTitleBarTexts {
    TCaptionButtonText minimise{"Minimise", "Minimise"};  ///< the minimise button
    TCaptionButtonText maximise{"Maximise", "Maximise"};  ///< the maximise button, window not maximised
    TCaptionButtonText restore{"Restore", "Restore"};     ///< the maximise button, window maximised
    TCaptionButtonText close{"Close", "Close"};           ///< the close button
    std::string userPicture{"User picture"};              ///< the user picture
    std::string windowMenu{"Window menu"};                ///< the bar's own window menu
    std::string moreMenus{"More menus"};  ///< the label holding the menus that do not fit the bar
    /// Whether every text is the same.
    bool operator==(const TTitleBarTexts&) const = default;
};

/// A menu item was chosen: the bar and the item's name (its component name,
/// as given to TMenuBuilder or in menu layout data).
using TItemChosenEvent = TEvent<TTitleBar&, const std::string&>;
/// The window holding the bar became normal, maximised or minimised.
using TWindowStateEvent = TEvent<TTitleBar&, TWindowState>;

/// The title bar of a borderless window, as a host program uses it.
///
/// It draws and handles the window's chrome: the caption, the minimise,
/// maximise-restore and close buttons, dragging, the user picture and a
/// menu bar with drop-down panels. Make one with Create(), or hold one in a
/// form's layout (class TfraTitleBar) and reach it as a TTitleBar; a
/// program calls UseTitleBar() once first. Its height and colours come
/// from the window's theme (the TitleBar and Menu keys, docs/themes.md).
///
/// \code
/// TTitleBar* bar = TTitleBar::Create(form);
/// bar->SetCaption("Notes");
/// bar->SetMenu(TMenuBuilder().Menu("mnuFile", "File", vkF).Item("itmQuit", "Quit"));
/// bar->OnItemChosen = [form](TTitleBar&, const std::string& item) {
///     if (item == "itmQuit") form->Close();
/// };
/// \endcode
class TTitleBar : public TFrame {
public:
    /// Puts a new title bar on `form`, owned by it, and returns it.
    ///
    /// The form's border style becomes None (the bar draws the chrome), and
    /// the bar is aligned at the form's top with the theme's bar height, in
    /// front of the form's other children, so `Client`-aligned content
    /// fills the rest of the window below it.
    static TTitleBar* Create(TForm* form);

    /// Sets the caption drawn in the bar and the window's title together.
    virtual void SetCaption(const std::string& text) = 0;
    /// Sets the drawn caption alone (the window's accessible name), leaving the title.
    virtual void SetDrawnCaption(const std::string& text) = 0;
    /// The drawn caption.
    virtual const std::string& DrawnCaption() const = 0;

    /// Replaces the bar's menu by the one described.
    ///
    /// Any open menu closes and the old menu's controls are freed. Throws
    /// ELayoutError, before anything changed, for what the role check
    /// finds (docs/menu-roles.md).
    virtual void SetMenu(const TMenuBuilder& menu) = 0;
    /// Replaces the bar's menu by menu layout data among the application's resources.
    virtual void LoadMenu(std::string_view resourceName) = 0;

    /// Raised when a menu item is chosen (clicked, or chosen from the keyboard).
    ///
    /// The menu is closed by then, so a handler may open a dialog or close
    /// the window. Items that open a cascade are never chosen, nor is a
    /// disabled item; the window menu's items go to the window instead.
    TItemChosenEvent OnItemChosen;
    /// Raised once each time the window becomes normal, maximised or
    /// minimised, whoever changed it (the bar, the program, the window manager).
    TWindowStateEvent OnWindowStateChanged;

    /// Whether the check or radio item `name` is checked; false for any other name.
    virtual bool IsItemChecked(std::string_view name) const = 0;
    /// Checks or clears a check or radio item; checking a radio item clears its group's others.
    virtual void SetItemChecked(std::string_view name, bool checked) = 0;
    /// Whether the item `name` can be chosen; false for a name that is no item.
    virtual bool IsItemEnabled(std::string_view name) const = 0;
    /// Enables or disables an item: a disabled one is dimmed and passed over by the keys.
    virtual void SetItemEnabled(std::string_view name, bool enabled) = 0;
    /// The shortcut shown beside the item `name` ("Ctrl+O"); empty for none.
    virtual std::string ItemShortcut(std::string_view name) const = 0;
    /// Gives the item `name` a shortcut ("Ctrl+Shift+S", "F2"), or none with "".
    ///
    /// Its keys choose the item while the menu is closed. Throws
    /// ELayoutError for keys it cannot read; a name that is no item is passed over.
    virtual void SetItemShortcut(std::string_view name, std::string_view keys) = 0;

    /// The place at the bar's start, after the picture and the menus, for the host's controls.
    ///
    /// Give a control added here an alignment (Left, say) and a width: the
    /// slot is as wide as what it holds, and counted in MinimumWindowSize().
    /// It stands in the menus' row. Right to left, the slot's place is
    /// mirrored with the bar, while what it holds keeps the alignments
    /// given: a host with several controls there aligns them by RightToLeft().
    virtual TLayout* StartSlot() const = 0;
    /// The place at the bar's end, before the caption buttons, for the host's controls.
    ///
    /// As StartSlot(), in the caption buttons' row; the caption keeps clear of it.
    virtual TLayout* EndSlot() const = 0;

    /// Sets which caption buttons show and on which side (ParseDecorationLayout reads a desktop's).
    virtual void SetButtonLayout(const TButtonLayout& layout) = 0;
    /// Which caption buttons show and on which side.
    virtual const TButtonLayout& ButtonLayout() const = 0;
    /// Sets the words the bar speaks: the caption buttons' names and tooltips, and its parts' names.
    virtual void SetTexts(const TTitleBarTexts& texts) = 0;
    /// The words the bar speaks.
    virtual const TTitleBarTexts& Texts() const = 0;

    /// Whether the bar is laid out right to left (the application's direction when it was made).
    virtual bool RightToLeft() const = 0;
    /// What a double-click on the bar's free area does.
    virtual TTitleBarDoubleClick DoubleClickAction() const = 0;
    /// Sets what a double-click on the bar's free area does.
    virtual void SetDoubleClickAction(TTitleBarDoubleClick action) = 0;
    /// Opens the window menu at a point of the form's client area.
    ///
    /// The desktop's own where it offers one, else the bar's, with Restore,
    /// Minimise, Maximise and Close enabled by the window's state.
    virtual void ShowWindowMenu(TPointF client) = 0;

    /// How long, at most, hover intent keeps a cascade open once the pointer rests, in ms.
    static constexpr int kHoverIntentMs = 300;
    /// Whether hover intent is on.
    virtual bool HoverIntent() const = 0;
    /// Turns hover intent on or off (off by default).
    ///
    /// With it on, the pointer may cross other items on its way to an open
    /// cascade without switching it.
    virtual void SetHoverIntent(bool on) = 0;
    /// Whether the caption and the caption buttons dim while the window lacks the keyboard.
    virtual bool DimsWhenInactive() const = 0;
    /// Turns the inactive look on or off (on by default).
    virtual void SetDimsWhenInactive(bool on) = 0;
    /// Whether the inactive look shows now.
    virtual bool LooksInactive() const = 0;

    /// The smallest client size at which the bar still reads (X: width, Y: height).
    ///
    /// The bar sets it on its form as the window's minimum and keeps it
    /// current as the menu, the button layout and the slots change.
    virtual TPointF MinimumWindowSize() const = 0;

protected:
    /// A bar owned by `owner`; made by the implementation only.
    explicit TTitleBar(TComponent* owner) : TFrame(owner) {}
};

}  // namespace vostrel
