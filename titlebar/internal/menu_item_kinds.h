#pragma once
#include <list>
#include <string>
#include "gui/controls/label.h"
#include "gui/controls/shapes.h"
#include "gui/core/shortcut.h"
#include "gui/core/weak.h"

namespace vostrel {

// What the title bar keeps for its items' kinds (menu_item_kinds.cpp):
// each a weak handle, so a menu replaced or an item freed leaves nothing
// behind that could be reached.
struct TMenuItemKinds {
    // An item's access key: "&Open" in its label's text, the '&' taken out.
    struct TItemKey {
        TWeak<TRectangle> item;
        TWeak<TLabel> label;
        TKeyCode key = vkNone;
        int at = -1;  // byte offset of the letter in the label's text
    };
    struct TItemShortcut {
        TWeak<TRectangle> item;
        TShortcut shortcut;
    };
    // A menu-bar label showing its access key while Alt is held: what it
    // was before, to go back to.
    struct TShownBarKey {
        TWeak<TLabel> label;
        std::string text;
        float width = 0;
        bool named = false;  // the frame gave it its name meanwhile
    };
    std::list<TWeak<TRectangle>> setUp;  // items already set up
    std::list<TItemKey> itemKeys;
    std::list<TItemShortcut> shortcuts;
    std::list<TShownBarKey> barKeys;
    bool barKeysShown = false;
    bool itemKeysShown = false;
};

// How much of itself a disabled item shows: its label, picture, mark and
// shortcut together.
inline constexpr float kDisabledItemOpacity = 0.4f;

}  // namespace vostrel
