#pragma once
#include <string>
#include <vector>
#include "gui/core/keys.h"

namespace vostrel {

/// A host's menu for the title bar, described in code.
///
/// It only records the description; LayoutText() turns it into the menu
/// layout data that TTitleBar::SetMenu loads, the same data LoadMenu reads from the
/// resources (docs/menu-roles.md). Every call returns *this.
///
/// \code
///   TMenuBuilder menu;
///   menu.Menu("mnuFile", "File", vkF)
///           .Item("Open", "Open…", "acquamarine-document-open.png")
///           .Separator()
///           .Cascade("Recent", "Recent")
///               .Item("LastOne", "notes.txt")
///           .End()
///           .Item("Quit", "&Quit").Shortcut("Ctrl+Q")
///       .Menu("mnuView", "View", vkV)
///           .CheckItem("Wrap", "&Wrap lines", true)
///           .RadioItem("Small", "&Small", "size").RadioItem("Large", "&Large", "size", true)
///           .Item("Zoom", "Zoom").Disabled()
///       .Menu("mnuHelp", "Help", vkH)
///           .Item("About", "About");
///   bar->SetMenu(menu);
/// \endcode
///
/// Names are component names: unique within the frame, and what
/// TTitleBar::OnItemChosen reports. Each item also makes a label
/// "<name>Text", a picture "<name>Picture" and, for a cascade, a panel
/// "<name>Menu"; a menu on the bar gets its panel "<name>Menu" too. A check
/// or radio item adds its mark "<name>Mark", a shortcut "<name>Shortcut".
/// In an item's text "&O" makes O its access key (underlined while Alt is
/// held or the menu came from the keyboard; the letter alone chooses it in
/// its open panel); "&&" is a '&'.
class TMenuBuilder {
public:
    /// A menu on the bar; Alt plus altKey (a letter or a digit) opens it.
    /// What follows goes into it until the next Menu.
    TMenuBuilder& Menu(std::string name, std::string text, TKeyCode altKey = 0);
    /// An item of the current menu; picture: "name.png" among the resources' pictures/.
    TMenuBuilder& Item(std::string name, std::string text, std::string picture = {});
    /// An item opening a submenu: what follows goes into it until End().
    TMenuBuilder& Cascade(std::string name, std::string text, std::string picture = {});
    /// Ends the innermost open cascade: what follows goes into the menu around it.
    TMenuBuilder& End();
    /// A line between items.
    TMenuBuilder& Separator();
    /// An item with a check mark, shown while checked; choosing it toggles it.
    TMenuBuilder& CheckItem(std::string name, std::string text, bool checked = false, std::string picture = {});
    /// An item of a radio group (any name; groups span the whole menu):
    /// choosing it checks it and clears the group's others.
    TMenuBuilder& RadioItem(std::string name, std::string text, std::string group, bool checked = false,
                            std::string picture = {});
    /// The last item's shortcut ("Ctrl+O", "Ctrl+Shift+S", "Alt+F5", "F2"):
    /// shown at its right, and its keys choose it while the menu is closed.
    /// Checked when the menu is loaded (SetMenu throws ELayoutError).
    TMenuBuilder& Shortcut(std::string keys);
    /// The last item starts disabled (TTitleBar::SetItemEnabled).
    TMenuBuilder& Disabled();

    /// The same menu as layout data.
    std::string LayoutText() const;

private:
    struct TEntry {
        enum class Kind { Item, Cascade, Separator } kind = Kind::Item;
        enum class Mark { None, Check, Radio } mark = Mark::None;
        std::string name, text, picture, group, shortcut;
        bool checked = false, enabled = true;
        std::vector<TEntry> entries;  // a cascade's
    };
    struct TBarMenu {
        std::string name, text;
        TKeyCode altKey = 0;
        std::vector<TEntry> entries;
    };
    // Where the next entry goes: the open cascades of the last menu.
    std::vector<TEntry>& Current();
    // The item Shortcut and Disabled apply to.
    TEntry& LastItem(const char* call);

    std::vector<TBarMenu> fMenus;
    size_t fDepth = 0;  // cascades opened and not yet ended
    int fSeparators = 0;
};

}  // namespace vostrel
