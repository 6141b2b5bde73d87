// The menu from the keyboard, on the real main window: key sequences (mixed
// with pointer moves and presses where the two meet) against the menu's
// state: the panels shown, the one item highlighted, where the bar shows,
// which item's click ran. Then what the menu keeps from the rest of the
// window while it has the keyboard, and a small layout with a separator,
// a disabled and a hidden item to pass over.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "gui/core/strings.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// Nothing of the title bar lies here.
constexpr TPointF kAway{700, 300};

// Writes down each item chosen, or each click of a control.
class ClickLog : public TObject {
public:
    std::vector<std::string> ran;
    void Chosen(TTitleBar&, const std::string& item) { ran.push_back(item); }
    void Clicked(TObject* sender) { ran.push_back(static_cast<TComponent*>(sender)->Name()); }
};

struct KeyMenu : MainWindow {
    TfraTitleBar& b = bar();
    TitleBarAccess a = access();
    Pointer p = pointer();
    ClickLog clicks;

    explicit KeyMenu(double scale = 1) : MainWindow(true, scale) {
        window().SetActive(true);
        // Openers are never chosen: their clicks leave the menu open.
        b.OnItemChosen = TItemChosenEvent(&clicks, &ClickLog::Chosen);
    }

    std::vector<TRectangle*> RolePlayers(const char* role) {
        std::vector<TRectangle*> out;
        for (int i = 0; i < b.ComponentCount(); ++i)
            if (auto* r = dynamic_cast<TRectangle*>(b.Components(i)); r && RoleKey(r->StyleName()) == role)
                out.push_back(r);
        return out;
    }
    // The panels on screen, by name, sorted.
    std::vector<std::string> Panels() {
        std::vector<std::string> names;
        for (TRectangle* panel : RolePlayers(RoleTag::Panel))
            if (panel->Shown()) names.push_back(panel->Name());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Every item filled with the highlight brush, shown or not: one at most.
    std::string Highlighted() {
        std::string names;
        for (TRectangle* item : RolePlayers(RoleTag::Item))
            if (item->Fill().Kind() == TBrushKind::Solid && item->Fill().Color() == a.HighlightFill()->Color() &&
                item->Stroke().Color() == a.HighlightStroke()->Color())
                names += (names.empty() ? "" : " ") + item->Name();
        return names;
    }
    std::string BarOn() {
        TRectangle* bar = a.HighlightBar();
        auto* label = bar->Visible() ? dynamic_cast<TControl*>(bar->Parent()) : nullptr;
        return label && label->Shown() ? label->Name() : "";
    }
    TControl* Named(const std::string& name) { return dynamic_cast<TControl*>(b.FindComponent(name)); }
    // The control's clicks go to `log` from now on; the handler, to compare.
    static TNotifyEvent LogClicksOf(TControl* control, ClickLog& log) {
        control->OnClick = TNotifyEvent(&log, &ClickLog::Clicked);
        return control->OnClick;
    }

    void AltDown() { window().KeyDown(vkMenu, TShiftState::ssAlt); }
    void AltUp() { window().KeyUp(vkMenu); }
    // A sequence of steps split at spaces: a key by name, "Alt" alone,
    // "Alt+F", "Alt~press" (a pointer press while Alt is held), "hover:NAME",
    // "press:NAME", "away" (the pointer leaves the title bar), "tick" (the
    // menu timer falls due), "blur" (the window loses the keyboard).
    void Run(const std::string& steps) {
        static const std::pair<const char*, TKeyCode> keys[] = {
            {"F10", vkF10}, {"Left", vkLeft}, {"Right", vkRight}, {"Up", vkUp},     {"Down", vkDown},
            {"Enter", vkReturn}, {"Space", vkSpace}, {"Esc", vkEscape}, {"Home", vkHome}, {"End", vkEnd}};
        std::istringstream in(steps);
        for (std::string step; in >> step;) {
            if (step == "Alt") {
                AltDown();
                AltUp();
            } else if (step.rfind("Alt+", 0) == 0) {
                AltDown();
                window().KeyPress(static_cast<TKeyCode>(step[4]), TShiftState::ssAlt);
                AltUp();
            } else if (step == "Alt~press") {
                AltDown();
                p.MoveTo(kAway);
                p.Click();
                AltUp();
            } else if (step.rfind("hover:", 0) == 0) {
                p.MoveTo(Named(step.substr(6)));
            } else if (step.rfind("press:", 0) == 0) {
                p.PressOn(Named(step.substr(6)));
            } else if (step == "away") {
                p.MoveTo(kAway);
            } else if (step == "tick") {
                p.Wait(150);
            } else if (step == "blur") {
                window().SetActive(false);
            } else {
                const auto k = std::find_if(std::begin(keys), std::end(keys),
                                            [&](const auto& e) { return step == e.first; });
                ASSERT_NE(k, std::end(keys)) << step;
                window().KeyPress(k->second);
            }
        }
    }
};

struct Case {
    const char* steps;
    std::vector<std::string> panels;
    const char* item;
    const char* bar;
    std::vector<std::string> ran = {};
};

TEST(MenuKeys, SequencesLeaveTheMenuInTheirState) {
    const std::string File = "rect_SMBG_File", Edit = "rect_SMBG_Edit", Help = "rect_SMBG_Help",
                      New = "rect_SMBG_FileNew";
    const Case cases[] = {
        // The bar: entered, walked with wrapping, left.
        {"F10", {}, "", "lblFile"},
        {"F10 Left", {}, "", "lblHelp"},
        {"F10 Right Right Right", {}, "", "lblFile"},
        {"F10 F10", {}, "", ""},
        {"F10 Esc", {}, "", ""},
        // Opening from the bar, the first item as drawn (not in child order).
        {"F10 Right Down", {Edit}, "rect_ITEM_EditCopy", "lblEdit"},
        {"F10 Enter", {File}, "rect_ITEM_FileOpen", "lblFile"},
        {"F10 Left Space", {Help}, "rect_ITEM_About", "lblHelp"},
        // Alt alone, Alt as a modifier, Alt with a press between.
        {"Alt", {}, "", "lblFile"},
        {"Alt Alt", {}, "", ""},
        {"Alt+F", {File}, "rect_ITEM_FileOpen", "lblFile"},
        {"Alt+E", {Edit}, "rect_ITEM_EditCopy", "lblEdit"},
        {"Alt+H", {Help}, "rect_ITEM_About", "lblHelp"},
        {"Alt~press", {}, "", ""},
        // Up and Down wrap; Home and End.
        {"Alt+F Up", {File}, "rect_ITEM_FileExit", "lblFile"},
        {"Alt+F Down Down Down Down", {File}, "rect_ITEM_FileOpen", "lblFile"},
        {"Alt+E End", {Edit}, "rect_ITEM_EditSelAll", "lblEdit"},
        {"Alt+E End Home", {Edit}, "rect_ITEM_EditCopy", "lblEdit"},
        // A cascade: Right opens it, Left and Escape close it back to its opener.
        {"Alt+F Down Right", {File, New}, "rect_ITEM_NewCopy", "lblFile"},
        {"Alt+F Down Enter", {File, New}, "rect_ITEM_NewCopy", "lblFile"},
        {"Alt+F Down Right Left", {File}, "rect_ITEM_FileNew", "lblFile"},
        {"Alt+F Down Right Esc", {File}, "rect_ITEM_FileNew", "lblFile"},
        {"Alt+F Down Right Down Up Up", {File, New}, "rect_ITEM_NewDel", "lblFile"},
        // Moving on from a cascade's opener closes the cascade.
        {"Alt+F Down Right Left Down", {File}, "rect_ITEM_FileSave", "lblFile"},
        // Neighbouring menus, wrapping.
        {"Alt+F End Right", {Edit}, "rect_ITEM_EditCopy", "lblEdit"},
        {"Alt+F Left", {Help}, "rect_ITEM_About", "lblHelp"},
        {"Alt+H Right", {File}, "rect_ITEM_FileOpen", "lblFile"},
        {"Alt+F Down Right Right", {Edit}, "rect_ITEM_EditCopy", "lblEdit"},  // from a cascade's plain item
        // Escape: panel to bar, bar to nothing; the bar it leaves opens again.
        {"Alt+F Esc", {}, "", "lblFile"},
        {"Alt+F Esc Esc", {}, "", ""},
        {"Alt+F Esc Right Down", {Edit}, "rect_ITEM_EditCopy", "lblEdit"},
        // F10 or Alt alone leaves from any depth.
        {"Alt+F Down Right F10", {}, "", ""},
        {"Alt+F Down Right Alt", {}, "", ""},
        // Plain items run their click, which closes the menu.
        {"Alt+F End Enter", {}, "", "", {"rect_ITEM_FileExit"}},
        {"Alt+H Space", {}, "", "", {"rect_ITEM_About"}},
        {"Alt+F Down Right Enter", {}, "", "", {"rect_ITEM_NewCopy"}},
        // The timer took the hovered item's click over: Enter goes through it.
        {"Alt+F hover:rect_ITEM_FileSave tick Enter", {}, "", "", {"rect_ITEM_FileSave"}},
        // Pointer and keyboard share the highlight.
        {"Alt+F hover:rect_ITEM_FileSave", {File}, "rect_ITEM_FileSave", "lblFile"},
        {"Alt+F hover:rect_ITEM_FileSave Down", {File}, "rect_ITEM_FileExit", "lblFile"},
        {"press:lblEdit hover:rect_ITEM_EditCut Down", {Edit}, "rect_ITEM_EditSelAll", "lblEdit"},
        {"press:lblFile hover:rect_ITEM_FileOpen Right", {File, "rect_SMBG_FileOpen"}, "rect_ITEM_OpenCopy", "lblFile"},
        {"press:lblFile Down", {File}, "rect_ITEM_FileOpen", "lblFile"},
        // An item chosen with the pointer is no place to go on from later.
        {"press:lblFile press:rect_ITEM_FileSave press:lblFile Down", {File}, "rect_ITEM_FileOpen", "lblFile",
         {"rect_ITEM_FileSave"}},
        // The pointer left an item before: a keyboard opening is no leave.
        {"hover:lblEdit away Alt+F", {File}, "rect_ITEM_FileOpen", "lblFile"},
        {"press:lblFile Esc", {}, "", "lblFile"},
        // Losing the keyboard closes and leaves.
        {"Alt+F Down Right blur", {}, "", ""},
        {"F10 blur", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        KeyMenu m;
        m.Run(c.steps);
        EXPECT_EQ(m.Panels(), c.panels);
        EXPECT_EQ(m.Highlighted(), c.item);
        EXPECT_EQ(m.BarOn(), c.bar);
        EXPECT_EQ(m.clicks.ran, c.ran);
        // The state the pointer code reads says the same.
        EXPECT_EQ(m.a.MenuOpen(), !c.panels.empty());
    }
}

// Opened from the keyboard, the menu arms the timer as a press does: it
// takes the click of the control under the pointer, so a click there closes
// the menu before the control's own click runs; leaving the menu from the
// keyboard gives the control its click back.
TEST(MenuKeys, TheTimerTakesAClickElsewhereAsForAMenuOpenedByAPress) {
    for (const char* open : {"Alt+F", "F10", "Alt+F Down Right"}) {
        SCOPED_TRACE(open);
        KeyMenu m;
        ClickLog button;
        TButton* elsewhere = m.form->btn5;
        const TNotifyEvent own = m.LogClicksOf(elsewhere, button);
        m.Run(open);
        EXPECT_TRUE(m.b.tmrMenu->Enabled());
        m.p.MoveTo(elsewhere);
        m.Run("tick");
        ASSERT_EQ(elsewhere->OnClick, m.a.InterceptedClick());
        m.Run("Esc Esc Esc");
        EXPECT_EQ(elsewhere->OnClick, own);
        EXPECT_FALSE(m.b.tmrMenu->Enabled());
        m.Run(open);
        m.Run("tick");
        m.p.Click();
        EXPECT_EQ(button.ran, std::vector<std::string>{"btn5"});
        EXPECT_EQ(m.Panels(), std::vector<std::string>{});
        EXPECT_EQ(m.BarOn(), "");
        EXPECT_EQ(elsewhere->OnClick, own);
    }
}

// The pointer rests on a control while the keyboard enters and opens the
// menu, each arming the timer again with the control already taken over:
// what the timer saves is still the control's own click, and a click there
// closes the menu and runs that click once.
TEST(MenuKeys, ArmingTheTimerAgainOverATakenControlKeepsItsOwnClick) {
    for (const char* keys : {"F10 tick Down tick", "Alt tick Down tick", "Alt+F tick Esc Down tick",
                             "F10 tick Down tick Right tick Left tick", "Alt+F tick Right tick Right tick"}) {
        SCOPED_TRACE(keys);
        KeyMenu m;
        ClickLog button;
        TButton* resting = m.form->btn5;
        const TNotifyEvent own = m.LogClicksOf(resting, button);
        m.p.MoveTo(resting);
        m.Run(keys);
        EXPECT_EQ(m.a.SavedClick(), own);
        m.p.Click();
        EXPECT_EQ(button.ran, std::vector<std::string>{"btn5"});
        EXPECT_EQ(m.Panels(), std::vector<std::string>{});
        EXPECT_EQ(resting->OnClick, own);
        // And after it, a pointer opening and a click elsewhere as ever.
        m.p.ClickOn(m.b.lblFile);
        m.p.MoveTo(resting);
        m.Run("tick");
        m.p.Click();
        EXPECT_EQ(button.ran, (std::vector<std::string>{"btn5", "btn5"}));
        EXPECT_EQ(resting->OnClick, own);
    }
}

// The timer took an item over, and the keyboard closes its menu, opens it
// again and chooses that item with the pointer still resting on it: the
// item is chosen once, whenever the timer falls due in between.
TEST(MenuKeys, ChoosingATakenItemFromTheKeyboardChoosesItOnce) {
    for (const char* keys :
         {"press:lblFile hover:rect_ITEM_FileExit tick Esc Down Up Enter",
          "press:lblFile hover:rect_ITEM_FileExit tick Esc tick Down Up Enter",
          "press:lblFile hover:rect_ITEM_FileExit tick Esc Down tick Up Enter",
          "press:lblFile hover:rect_ITEM_FileExit tick Esc Down Up tick Enter",
          "press:lblFile hover:rect_ITEM_FileExit tick Esc tick Down tick Up tick Enter"}) {
        SCOPED_TRACE(keys);
        KeyMenu m;
        m.Run(keys);
        EXPECT_EQ(m.clicks.ran, std::vector<std::string>{"rect_ITEM_FileExit"});
        EXPECT_EQ(m.Panels(), std::vector<std::string>{});
    }
}

// The frame's bytes as painted last.
std::vector<unsigned char> Pixels(cairo_surface_t* frame) {
    cairo_surface_flush(frame);
    const unsigned char* data = cairo_image_surface_get_data(frame);
    return {data, data + ptrdiff_t(cairo_image_surface_get_stride(frame)) * cairo_image_surface_get_height(frame)};
}

// Each key redraws only what it damages, and that is all that changed: the
// frame after the partial redraw is the one a whole redraw gives. Moving
// through items and along the bar asks for no whole-window redraw.
TEST(MenuKeys, EachKeyRedrawsWhatItChangesAndStepsStaySmall) {
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        KeyMenu m(scale);
        m.window().Paint(m.Clock().NowMicros());
        const std::pair<const char*, bool> steps[] = {
            {"F10", false},  {"Right", false}, {"Left", false}, {"Down", true},  {"Down", false},
            {"Up", false},   {"End", false},   {"Home", false}, {"Right", true}, {"Down", false},
            {"Left", false}, {"Down", false},  {"Right", true}, {"Esc", false},  {"Esc", true},
            {"Alt", true},
        };
        for (const auto& [step, whole] : steps) {
            SCOPED_TRACE(step);
            const int before = m.WholeWindowRepaints();
            m.Run(step);
            if (!whole) {
                EXPECT_EQ(m.WholeWindowRepaints(), before);
            }
            m.window().Paint(m.Clock().NowMicros());
            const std::vector<unsigned char> partial = Pixels(m.window().Frame());
            m.form->Background()->Repaint();
            m.window().Paint(m.Clock().NowMicros());
            EXPECT_TRUE(partial == Pixels(m.window().Frame()));
        }
    }
}

// A focused control behind the menu, writing down what reaches it.
class KeyLog : public TObject {
public:
    std::vector<std::string> seen;
    void KeyDown(TObject*, TKeyCode& key, char32_t& keyChar, TShiftState) {
        seen.push_back(key ? "key " + std::to_string(key) : "char " + std::to_string(keyChar));
    }
};

TEST(MenuKeys, WhileTheMenuHasTheKeyboardTypingStaysOutOfTheFocusedControl) {
    for (const char* open : {"", "F10", "Alt+F", "press:lblFile"}) {
        SCOPED_TRACE(open);
        KeyMenu m;
        KeyLog log;
        m.form->btn1->OnKeyDown = TKeyEvent(&log, &KeyLog::KeyDown);
        ASSERT_TRUE(m.form->btn1->SetFocus());
        m.Run(open);
        log.seen.clear();  // Alt's own press is no typing
        m.window().KeyPress('A', TShiftState::None, "a");
        m.window().TextInput("中");
        m.window().KeyPress(vkTab);
        if (*open == 0) {
            EXPECT_EQ(log.seen, (std::vector<std::string>{"key 65", "char 97", "char 20013", "key 9"}));
        } else {
            EXPECT_EQ(log.seen, std::vector<std::string>{});
            EXPECT_EQ(m.form->Focused(), m.form->btn1);  // Tab moved nothing either
            EXPECT_FALSE(m.Panels().empty() && m.BarOn().empty());
        }
    }
}

TEST(MenuKeys, AltF4StillClosesTheWindowWithTheMenuOpen) {
    KeyMenu m;
    m.Run("Alt+F");
    ASSERT_TRUE(m.form->Visible());
    m.window().KeyPress(vkF4, TShiftState::ssAlt);
    EXPECT_FALSE(m.form->Visible());
}

// The File panel with a separator drawn first, New disabled and Save hidden:
// the keyboard stops at Open and Exit only.
TEST(MenuKeys, SeparatorsDisabledAndHiddenItemsArePassedOver) {
    KeyMenu m;
    auto* separator = new TRectangle(&m.b);
    separator->SetName("rectSeparator");
    separator->SetStyleName(RoleTag::Separator);
    separator->SetParent(m.b.rect_SMBG_File);
    separator->SetAlign(TAlignLayout::Top);
    separator->SetHeight(5);
    separator->Position().SetY(-1);
    m.b.rect_ITEM_FileNew->SetEnabled(false);
    m.b.rect_ITEM_FileSave->SetVisible(false);
    ASSERT_LT(separator->Position().Y(), m.b.rect_ITEM_FileOpen->Position().Y());
    const std::pair<const char*, const char*> rows[] = {
        {"Alt+F", "rect_ITEM_FileOpen"},      {"Alt+F Down", "rect_ITEM_FileExit"},
        {"Alt+F Down Down", "rect_ITEM_FileOpen"}, {"Alt+F Up", "rect_ITEM_FileExit"},
        {"Alt+F End Home", "rect_ITEM_FileOpen"},
    };
    for (const auto& [steps, item] : rows) {
        SCOPED_TRACE(steps);
        m.Run("Esc Esc " + std::string(steps));
        EXPECT_EQ(m.Highlighted(), item);
    }
}

}  // namespace
