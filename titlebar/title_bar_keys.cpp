// The menu from the keyboard. F10 or Alt alone enters the menu bar, Alt plus
// a menu's key opens that menu; arrows, Home, End, Enter, Space and Escape
// move through the panels and cascades. Opening, closing and highlighting go
// through the pointer's own operations and state (the press, the hover, the
// click, the same brushes), so either device carries on where the other
// left off. What only the keyboard changes (a highlight, the bar's place, a
// cascade closing) redraws through the controls' own damage, not the whole
// window: one step in an open menu stays a small redraw.
#include <algorithm>

#include "gui/core/strings.h"
#include "gui/form/form.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

namespace {

bool HasRole(const TFmxObject* o, const char* role) { return o && RoleKey(o->StyleName()) == role; }

TRectangle* AsPanel(TFmxObject* o) {
    auto* r = dynamic_cast<TRectangle*>(o);
    return HasRole(r, RoleTag::Panel) ? r : nullptr;
}

// A top-level panel hangs in its menu-bar label (the window menu in the
// frame itself); a cascade in a panel.
bool IsTopLevel(const TRectangle* panel) { return !HasRole(panel->Parent(), RoleTag::Panel); }

// The panel open directly in `holder` (a menu-bar label or a panel).
TRectangle* OpenPanelIn(TFmxObject* holder) {
    if (!holder) return nullptr;
    for (int i = 0; i < holder->ChildrenCount(); ++i)
        if (TRectangle* p = AsPanel(holder->Children(i)); p && p->Visible()) return p;
    return nullptr;
}

// Hides a panel with whatever cascades are open in it, so none of them
// shows again when the panel does.
void HidePanel(TRectangle* panel) {
    while (TRectangle* inner = OpenPanelIn(panel)) HidePanel(inner);
    panel->SetVisible(false);
}

// The items the keyboard stops at, top to bottom as drawn: separators,
// hidden and disabled items are passed over.
std::vector<TRectangle*> StopsIn(TRectangle* panel) {
    std::vector<TRectangle*> stops;
    if (!panel) return stops;
    for (int i = 0; i < panel->ChildrenCount(); ++i) {
        auto* item = dynamic_cast<TRectangle*>(panel->Children(i));
        if (HasRole(item, RoleTag::Item) && item->Visible() && !item->Collapsed() && item->Enabled())
            stops.push_back(item);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TRectangle* a, const TRectangle* b) { return a->Position().Y() < b->Position().Y(); });
    return stops;
}

// The item whose cascade `panel` is.
TRectangle* OpenerOf(TRectangle* panel) {
    TFmxObject* holder = panel->Parent();
    if (!holder) return nullptr;
    const std::string key = RoleKey(panel->TagString());
    for (int i = 0; i < holder->ChildrenCount(); ++i) {
        auto* item = dynamic_cast<TRectangle*>(holder->Children(i));
        if (HasRole(item, RoleTag::Item) && RoleKey(item->Name()) == key) return item;
    }
    return nullptr;
}

// From stops[at], the farthest stop in `step`'s direction that lies within
// a page of it, at least the next one; no wrapping at the ends.
size_t PageStop(const std::vector<TRectangle*>& stops, size_t at, int step, float page) {
    const float from = stops[at]->Position().Y();
    size_t to = at;
    for (size_t i = at; step > 0 ? i + 1 < stops.size() : i > 0;) {
        i = step > 0 ? i + 1 : i - 1;
        const float span = step > 0 ? stops[i]->Position().Y() + stops[i]->Height() - from
                                    : from + stops[at]->Height() - stops[i]->Position().Y();
        if (span > page && to != at) break;
        to = i;
        if (span > page) break;
    }
    return to;
}

size_t Wrapped(size_t at, int step, size_t count) {
    const auto n = static_cast<long>(count);
    return static_cast<size_t>(((static_cast<long>(at) + step) % n + n) % n);
}

}  // namespace

unsigned TfraTitleBar::PointerPresses() const {
    auto* form = dynamic_cast<TForm*>(Root());
    return form ? form->PointerPresses() : 0;
}

void TfraTitleBar::PreviewKeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) {
    TFrame::PreviewKeyDown(key, keyChar, shift);
    if (key == vkNone && keyChar == 0) return;
    if (key == vkMenu) {
        // Held Alt repeats; only its first press starts the count.
        if (!f_AltDown) {
            f_AltDown = true;
            f_AltAlone = true;
            f_AltPresses = PointerPresses();
        }
        ShowAccessKeys();
        return;
    }
    f_AltAlone = false;
    bool take = WindowMenuKey(key, shift) || MenuKeyDown(key, shift);
    ShowAccessKeys();
    // Plain typing would reach a focused field behind the menu; shortcuts
    // with Ctrl or Alt (Alt+F4 among them) still reach the window.
    if (!take && MenuHasKeyboard())
        take = key == vkNone || (!Has(shift, TShiftState::ssAlt) && !Has(shift, TShiftState::ssCtrl));
    if (!take) return;
    f_TakenKey = key;
    key = vkNone;
    keyChar = 0;
}

void TfraTitleBar::PreviewKeyUp(TKeyCode& key, TShiftState shift) {
    TFrame::PreviewKeyUp(key, shift);
    if (key == vkMenu) {
        const bool alone = f_AltAlone && f_AltPresses == PointerPresses();
        f_AltDown = false;
        f_AltAlone = false;
        ShowAccessKeys();
        if (!alone) return;
        if (MenuHasKeyboard())
            LeaveMenu();
        else
            EnterMenuBar();
        ShowAccessKeys();
        key = vkNone;
        return;
    }
    if (key != vkNone && key == f_TakenKey) {
        f_TakenKey = vkNone;
        key = vkNone;
    }
}

void TfraTitleBar::WindowDeactivated() {
    TFrame::WindowDeactivated();
    f_AltDown = false;
    f_AltAlone = false;
    if (f_子菜单显示 || f_KeyBar || OpenTopPanel()) LeaveMenu();
    ShowAccessKeys();
    SetInactiveLook(true);
}

void TfraTitleBar::DismissPopups() {
    TFrame::DismissPopups();
    if (f_子菜单显示 || OpenTopPanel()) LeaveMenu();
}

bool TfraTitleBar::MenuHasKeyboard() {
    if (OpenTopPanel()) return true;
    // A press anywhere since the bar was entered has taken it back.
    if (f_KeyBar && (f_KeyBarPresses != PointerPresses() || !HighlightedBarLabel())) f_KeyBar = false;
    return f_KeyBar;
}

bool TfraTitleBar::MenuKeyDown(TKeyCode key, TShiftState shift) {
    const bool alt = Has(shift, TShiftState::ssAlt), ctrl = Has(shift, TShiftState::ssCtrl);
    if (alt && !ctrl && OpenMovedMenu(key)) return true;
    if (alt && !ctrl)
        for (const TMenuKey& m : f_MenuKeys)
            if (m.key == key && m.label && m.label->Shown() && m.label->Enabled()) {
                OpenMenuOf(m.label);
                return true;
            }
    if (key == vkF10 && !alt && !ctrl && !Has(shift, TShiftState::ssShift)) {
        if (MenuHasKeyboard())
            LeaveMenu();
        else
            EnterMenuBar();
        return true;
    }
    if (ChooseByShortcut(key, shift)) return true;
    if (alt || ctrl || !MenuHasKeyboard()) return false;
    return OpenTopPanel() ? MenuPanelKey(key) : MenuBarKey(key);
}

bool TfraTitleBar::MenuBarKey(TKeyCode key) {
    switch (key) {
        case vkLeft: MoveAlongBar(-1); return true;
        case vkRight: MoveAlongBar(1); return true;
        case vkDown:
        case vkReturn:
        case vkSpace:
            if (TLabel* label = HighlightedBarLabel()) OpenMenuOf(label);
            return true;
        case vkEscape: LeaveMenu(); return true;
        default: return MenuBarLetterKey(key);
    }
}

bool TfraTitleBar::MenuPanelKey(TKeyCode key) {
    TRectangle* item = KeyItem();
    TRectangle* panel = item ? AsPanel(item->Parent()) : InnermostOpenPanel();
    if (!panel) return false;
    const std::vector<TRectangle*> stops = StopsIn(panel);
    const auto at = std::find(stops.begin(), stops.end(), item);
    const bool onStop = at != stops.end();
    const size_t index = onStop ? static_cast<size_t>(at - stops.begin()) : 0;
    auto neighbourMenu = [this](int step) {
        const std::vector<TLabel*> labels = MenuBarLabels();
        const auto here = std::find(labels.begin(), labels.end(), HighlightedBarLabel());
        if (here == labels.end()) return;
        OpenMenuOf(labels[Wrapped(static_cast<size_t>(here - labels.begin()), step, labels.size())]);
    };
    switch (key) {
        case vkDown:
        case vkUp:
            // From nowhere, Down starts at the top and Up at the bottom.
            if (stops.empty()) return true;
            if (!onStop)
                HighlightItem(key == vkDown ? stops.front() : stops.back());
            else
                HighlightItem(stops[Wrapped(index, key == vkDown ? 1 : -1, stops.size())]);
            return true;
        case vkHome:
        case vkEnd:
            if (!stops.empty()) HighlightItem(key == vkHome ? stops.front() : stops.back());
            return true;
        case vkPrior:
        case vkNext:
            // A page: the farthest item within the panel's view from here.
            if (stops.empty()) return true;
            if (!onStop) {
                HighlightItem(key == vkNext ? stops.front() : stops.back());
                return true;
            }
            HighlightItem(stops[PageStop(stops, index, key == vkNext ? 1 : -1, PanelPage(panel))]);
            return true;
        case vkRight:
        case vkLeft: {
            // Cascades open towards the reading's end: to the left in a
            // right-to-left menu. The bar's neighbours go as they stand.
            const int along = key == vkRight ? 1 : -1;
            if ((key == vkRight) != f_RightToLeft) {
                if (onStop && CascadeOf(item))
                    OpenCascade(item);
                else
                    neighbourMenu(along);
            } else if (IsTopLevel(panel)) {
                neighbourMenu(along);
            } else {
                ClosePanel(panel);
            }
            return true;
        }
        case vkReturn:
        case vkSpace:
            if (!onStop) return true;
            if (CascadeOf(item))
                OpenCascade(item);
            else
                ChooseItem(item);
            return true;
        case vkEscape: {
            TRectangle* inner = InnermostOpenPanel();
            if (inner && !IsTopLevel(inner))
                ClosePanel(inner);
            else
                CloseTopPanel();
            return true;
        }
        default: return MenuLetterKey(key, stops);
    }
}

std::vector<TLabel*> TfraTitleBar::MenuBarLabels() {
    std::vector<TLabel*> labels;
    const int count = ComponentCount();
    for (int i = 0; i < count; ++i) {
        auto* label = dynamic_cast<TLabel*>(Components(i));
        if (HasRole(label, RoleTag::MenuBarItem) && label->Shown() && label->Enabled()) labels.push_back(label);
    }
    std::stable_sort(labels.begin(), labels.end(), [](const TLabel* a, const TLabel* b) {
        return a->AbsoluteRect().Left < b->AbsoluteRect().Left;
    });
    return labels;
}

TLabel* TfraTitleBar::HighlightedBarLabel() const {
    if (!f_主菜单高亮显示条->Visible()) return nullptr;
    auto* label = dynamic_cast<TLabel*>(f_主菜单高亮显示条->Parent());
    return HasRole(label, RoleTag::MenuBarItem) ? label : nullptr;
}

TRectangle* TfraTitleBar::OpenTopPanel() {
    if (TRectangle* windowMenu = OpenWindowMenu()) return windowMenu;
    for (TLabel* label : MenuBarLabels())
        if (TRectangle* panel = OpenPanelIn(label)) return panel;
    return nullptr;
}

TRectangle* TfraTitleBar::InnermostOpenPanel() {
    TRectangle* panel = OpenTopPanel();
    while (TRectangle* inner = panel ? OpenPanelIn(panel) : nullptr) panel = inner;
    return panel;
}

TRectangle* TfraTitleBar::CascadeOf(const TControl* item) {
    const std::string key = RoleKey(item->Name());
    const int count = ComponentCount();
    for (int i = 0; i < count; ++i) {
        TRectangle* panel = AsPanel(dynamic_cast<TRectangle*>(Components(i)));
        if (panel && RoleKey(panel->TagString()) == key) return panel;
    }
    return nullptr;
}

TRectangle* TfraTitleBar::KeyItem() {
    TRectangle* item = f_KeyItem;
    if (!item || f_KeyItemPresses != PointerPresses() || !item->Shown()) return nullptr;
    return AsPanel(item->Parent()) ? item : nullptr;
}

void TfraTitleBar::EnterMenuBar() {
    const std::vector<TLabel*> labels = MenuBarLabels();
    if (labels.empty()) return;
    // The first menu in reading order: the rightmost when mirrored.
    f_主菜单高亮显示条->SetParent(f_RightToLeft ? labels.back() : labels.front());
    f_主菜单高亮显示条->SetVisible(true);
    f_KeyBar = true;
    f_KeyBarPresses = PointerPresses();
    // As while a menu is open, a click elsewhere leaves the bar through the
    // timer's interception of the control under the pointer.
    tmrMenu->SetEnabled(true);
}

void TfraTitleBar::MoveAlongBar(int step) {
    const std::vector<TLabel*> labels = MenuBarLabels();
    const auto here = std::find(labels.begin(), labels.end(), HighlightedBarLabel());
    if (here == labels.end()) return;
    f_主菜单高亮显示条->SetParent(labels[Wrapped(static_cast<size_t>(here - labels.begin()), step, labels.size())]);
}

void TfraTitleBar::OpenMenuOf(TLabel* label) {
    PutItemAtRest(f_KeyItem);
    f_KeyItem = nullptr;
    // The keyboard is no pointer leaving mid-way: the opening must not stop.
    f_MouseLeave = false;
    if (f_子菜单显示) {
        // Another menu is open: switch as moving along the bar does.
        MenuItemMouseEnter(label);
    } else {
        // Open as a press does (which arms the timer's interception), with
        // the bar where a hover would have put it.
        f_主菜单高亮显示条->SetParent(label);
        f_主菜单高亮显示条->SetVisible(true);
        MainMenuItemMouseDown(label, TMouseButton::mbLeft, TShiftState::None, 0, 0);
    }
    f_KeyBar = true;
    f_KeyBarPresses = PointerPresses();
    const std::vector<TRectangle*> stops = StopsIn(OpenPanelIn(label));
    if (!stops.empty()) HighlightItem(stops.front());
}

void TfraTitleBar::OpenCascade(TRectangle* opener) {
    f_MouseLeave = false;
    MenuItemMouseEnter(opener);
    const std::vector<TRectangle*> stops = StopsIn(CascadeOf(opener));
    if (!stops.empty()) HighlightItem(stops.front());
}

void TfraTitleBar::ClosePanel(TRectangle* panel) {
    HidePanel(panel);
    if (TRectangle* opener = OpenerOf(panel)) HighlightItem(opener);
}

void TfraTitleBar::CloseTopPanel() {
    PutItemAtRest(f_KeyItem);
    f_KeyItem = nullptr;
    HideAllSubmenus();
    f_子菜单显示 = false;
    // The bar stays on the label, for the keyboard.
    if (HighlightedBarLabel()) {
        f_KeyBar = true;
        f_KeyBarPresses = PointerPresses();
    }
}

void TfraTitleBar::ChooseItem(TRectangle* item) {
    // What a click on it does: SubmenuItemClick, or the timer's intercepted
    // handler when the pointer rests on it. Its handler may free it.
    TWeak<TRectangle> chosen;
    chosen = item;
    f_KeyBar = false;
    AdoptItemClick(item);
    item->Click();
    // Where the click closed the menu, the item is at rest when it opens again.
    if (chosen && !chosen->Shown()) {
        PutItemAtRest(chosen);
        f_KeyItem = nullptr;
    }
}

void TfraTitleBar::LeaveMenu() {
    PutItemAtRest(f_KeyItem);
    f_KeyItem = nullptr;
    f_KeyBar = false;
    tmrMenu->SetEnabled(false);
    // A control the timer took over gets its own handlers back.
    if (f_HoveredControl && f_HoveredControl->OnClick == TNotifyEvent(this, &TfraTitleBar::InterceptedClick))
        RestoreInterceptedHandlers();
    HideAllSubmenus();
    f_子菜单显示 = false;
    f_主菜单高亮显示条->SetVisible(false);
}

void TfraTitleBar::HighlightItem(TRectangle* item) {
    TRectangle* old = f_KeyItem;
    if (old && old != item) PutItemAtRest(old);
    // The keyboard's item is always one the user can see.
    ScrollItemIntoView(item);
    PutItemLit(item);
    // Cascades open beside it close, as when the pointer comes onto it.
    if (TFmxObject* holder = item->Parent())
        for (int k = 0; k < holder->ChildrenCount(); ++k)
            if (TRectangle* cascade = AsPanel(holder->Children(k)); cascade && cascade->Visible()) HidePanel(cascade);
    f_KeyItem = item;
    f_KeyItemPresses = PointerPresses();
    f_KeyItemFromKeys = true;
}


}  // namespace vostrel
