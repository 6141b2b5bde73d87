// The window menu (a right click on the bar's free area, Alt+Space, a long
// press), the double-click's action, and touch.
#include <gtest/gtest.h>

#include "gui/form/internal/form_internal.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

using S = TWindowState;

// What the host heard.
class TChosenLog : public TObject {
public:
    // Items the bar reported to its host through OnItemChosen, in order; the window-menu tests
    // expect it to stay empty.
    std::vector<std::string> names;
    void Chosen(TTitleBar&, const std::string& item) { names.push_back(item); }
};

// Each test builds a fresh WindowMenu, so its logs start out empty; the window is made active
// before anything is pressed or typed.
struct WindowMenu : MainWindow {
    TfraTitleBar& b = bar();
    Pointer p = pointer();
    TChosenLog chosen;
    WindowMenu() {
        window().SetActive(true);
        // Routes the bar's item-chosen event into the log, so any window-menu choice that leaked
        // to the host would show up in names.
        b.OnItemChosen = TItemChosenEvent(&chosen, &TChosenLog::Chosen);
    }
    // The same point the frame tests call the free area beside the menu labels.
    static TPointF FreeArea() { return {400, 50}; }
    // Looks up a menu item by component name; the dynamic_cast yields null if the name is absent
    // or is not a TRectangle.
    TRectangle* Item(const char* name) { return dynamic_cast<TRectangle*>(b.FindComponent(name)); }
    void RightClickAt(TPointF at) {
        p.MoveTo(at);
        p.Click(TMouseButton::mbRight);
    }
    // Dereferences OpenWindowMenu(), so it must only be called while a window menu is open.
    TPointF MenuTopLeft() {
        const TRectF r = b.OpenWindowMenu()->AbsoluteRect();
        return {r.Left, r.Top};
    }
};

TEST(WindowMenu, RightClickOpensItOnlyOnTheFreeAreaAtThePointer) {
    struct Case {
        const char* where;
        bool opens;
    };
    for (Case k : {Case{"free area", true}, Case{"caption", true}, Case{"menu label", false},
                   Case{"caption button", false}, Case{"picture", false}}) {
        SCOPED_TRACE(k.where);
        WindowMenu m;
        const std::string where = k.where;
        // Anything not matched above falls through to the user picture, so "picture" is the last,
        // default branch.
        const TPointF at = where == "free area"        ? WindowMenu::FreeArea()
                           : where == "caption"        ? Pointer::Centre(m.b.lblTitleText)
                           : where == "menu label"     ? Pointer::Centre(m.b.lblFile)
                           : where == "caption button" ? Pointer::Centre(m.b.lblMaxBtn)
                                                       : Pointer::Centre(m.b.layUserImage);
        m.RightClickAt(at);
        ASSERT_EQ(m.b.OpenWindowMenu() != nullptr, k.opens);
        if (k.opens) {
            EXPECT_EQ(m.MenuTopLeft().X, at.X);
            EXPECT_EQ(m.MenuTopLeft().Y, at.Y);
            // Opening the menu by itself must not ask the window for any state change.
            EXPECT_TRUE(m.window().StateRequests().empty());
        }
    }
}

// Normal: Restore is off and the other three are on. Maximised: Maximise is off and the other
// three are on. Minimise and Close stay enabled in both.
TEST(WindowMenu, ItemsAreEnabledByTheWindowsStateAndReadAsAMenu) {
    struct Case {
        S state;
        bool restore, minimise, maximise, close;
    };
    for (Case k : {Case{S::wsNormal, false, true, true, true}, Case{S::wsMaximized, true, true, false, true}}) {
        WindowMenu m;
        m.form->SetWindowState(k.state);
        m.RightClickAt(WindowMenu::FreeArea());
        ASSERT_TRUE(m.b.OpenWindowMenu());
        EXPECT_EQ(m.Item("itmWindowRestore")->Enabled(), k.restore);
        EXPECT_EQ(m.Item("itmWindowMinimise")->Enabled(), k.minimise);
        EXPECT_EQ(m.Item("itmWindowMaximise")->Enabled(), k.maximise);
        EXPECT_EQ(m.Item("itmWindowClose")->Enabled(), k.close);
        // In the order of the caption buttons' names, top to bottom.
        EXPECT_LT(m.Item("itmWindowRestore")->Position().Y(), m.Item("itmWindowMinimise")->Position().Y());
        EXPECT_LT(m.Item("itmWindowMinimise")->Position().Y(), m.Item("itmWindowMaximise")->Position().Y());
        EXPECT_LT(m.Item("itmWindowMaximise")->Position().Y(), m.Item("itmWindowClose")->Position().Y());
        // Named as the caption buttons are, each an item of the menu.
        EXPECT_EQ(m.b.OpenWindowMenu()->AccessibleRole(), TAccessibleRole::Menu);
        EXPECT_EQ(m.Item("itmWindowMaximise")->AccessibleRole(), TAccessibleRole::MenuItem);
        EXPECT_EQ(m.Item("itmWindowMaximise")->AccessibleName(), "最大化");
        EXPECT_EQ(m.Item("itmWindowMaximise")->AccessibleParent(), m.b.OpenWindowMenu());
    }
}

TEST(WindowMenu, EachChoiceMakesItsRequestClosesTheMenuAndIsNotTheHosts) {
    struct Case {
        S state;
        const char* item;
        std::vector<S> requests;  // after the state set up first
        bool closes;
    };
    for (const Case& k : {Case{S::wsMaximized, "itmWindowRestore", {S::wsNormal}, false},
                          Case{S::wsNormal, "itmWindowMinimise", {S::wsMinimized}, false},
                          Case{S::wsNormal, "itmWindowMaximise", {S::wsMaximized}, false},
                          Case{S::wsNormal, "itmWindowClose", {}, true},
                          // Disabled: nothing happens and the menu stays.
                          Case{S::wsNormal, "itmWindowRestore", {}, false}}) {
        SCOPED_TRACE(k.item);
        WindowMenu m;
        // State requests made while setting up are counted in before and left out of the
        // comparison below.
        if (k.state != S::wsNormal) m.form->SetWindowState(k.state);
        const size_t before = m.window().StateRequests().size();
        m.RightClickAt(WindowMenu::FreeArea());
        m.p.MoveTo(m.Item(k.item));
        m.p.Click();
        // Only the requests made after setup count. In the Restore case, the setup's wsMaximized
        // is skipped and made holds just wsNormal.
        const std::vector<S> made(m.window().StateRequests().begin() + long(before), m.window().StateRequests().end());
        EXPECT_EQ(made, k.requests);
        const bool enabled = m.Item(k.item)->Enabled();
        // The menu stays open exactly when the clicked item was disabled.
        EXPECT_EQ(m.b.OpenWindowMenu() != nullptr, !enabled);
        // Close hides the form instead of making a state request, which is why its requests list
        // is empty.
        EXPECT_EQ(m.form->Visible(), !k.closes);
        EXPECT_TRUE(m.chosen.names.empty());
    }
}

// Opened from the keyboard, the menu's top sits on the title bar's bottom. Its left edge falls
// between the caption text's left edge and its centre.
TEST(WindowMenu, AltSpaceOpensItUnderTheCaptionWithTheKeyboardInIt) {
    WindowMenu m;
    m.window().KeyPress(vkSpace, TShiftState::ssAlt, " ");
    ASSERT_TRUE(m.b.OpenWindowMenu());
    EXPECT_EQ(m.MenuTopLeft().Y, m.b.layTitleBar->AbsoluteRect().Bottom);
    EXPECT_GT(m.MenuTopLeft().X, m.b.lblTitleText->AbsoluteRect().Left);
    EXPECT_LT(m.MenuTopLeft().X, Pointer::Centre(m.b.lblTitleText).X);
    // Restore is disabled in a normal window: the keys start on Minimise.
    EXPECT_EQ(m.b.HighlightedMenuItem(), m.Item("itmWindowMinimise"));
    // One Down moves from Minimise to Maximise; Return chooses it, giving exactly one wsMaximized
    // request and closing the menu.
    m.window().KeyPress(vkDown);
    m.window().KeyPress(vkReturn);
    EXPECT_EQ(m.window().StateRequests(), std::vector<S>{S::wsMaximized});
    EXPECT_FALSE(m.b.OpenWindowMenu());
    // Escape closes it without a choice.
    m.window().KeyPress(vkSpace, TShiftState::ssAlt, " ");
    m.window().KeyPress(vkEscape);
    EXPECT_FALSE(m.b.OpenWindowMenu());
    // Still one request: Escape added none.
    EXPECT_EQ(m.window().StateRequests().size(), 1u);
}

// When the desktop offers a menu, both the right click and Alt+Space become requests to it, and
// the program opens none of its own. The first request carries the pointer's point; the second
// sits on the title bar's bottom.
TEST(WindowMenu, TheDesktopsMenuIsAskedForFirstWhereItOffersOne) {
    WindowMenu m;
    m.window().SetOffersWindowMenu(true);
    m.RightClickAt(WindowMenu::FreeArea());
    m.window().KeyPress(vkSpace, TShiftState::ssAlt, " ");
    ASSERT_EQ(m.window().WindowMenuRequests().size(), 2u);
    EXPECT_EQ(m.window().WindowMenuRequests()[0].X, WindowMenu::FreeArea().X);
    EXPECT_EQ(m.window().WindowMenuRequests()[0].Y, WindowMenu::FreeArea().Y);
    EXPECT_EQ(m.window().WindowMenuRequests()[1].Y, m.b.layTitleBar->AbsoluteRect().Bottom);
    EXPECT_FALSE(m.b.OpenWindowMenu());
}

TEST(DoubleClick, EachActionMakesItsRequest) {
    using A = TTitleBarDoubleClick;
    struct Case {
        A action;
        std::vector<S> requests;
        int lowerings;
        bool menu;
    };
    for (const Case& k : {Case{A::ToggleMaximise, {S::wsMaximized}, 0, false}, Case{A::Minimise, {S::wsMinimized}, 0, false},
                          Case{A::Lower, {}, 1, false}, Case{A::WindowMenu, {}, 0, true}, Case{A::None, {}, 0, false}}) {
        SCOPED_TRACE(int(k.action));
        WindowMenu m;
        // ToggleMaximise is not set because it is the default, so that case also checks the
        // default.
        if (k.action != A::ToggleMaximise) m.b.SetDoubleClickAction(k.action);  // the default
        m.p.MoveTo(WindowMenu::FreeArea());
        // Two clicks in a row at one point make the double click.
        m.p.Click();
        m.p.Click();
        EXPECT_EQ(m.window().StateRequests(), k.requests);
        EXPECT_EQ(m.window().Lowerings(), k.lowerings);
        EXPECT_EQ(m.b.OpenWindowMenu() != nullptr, k.menu);
    }
}

// Fingers through the offscreen window, as a touch screen reports them.
struct Touch : WindowMenu {
    // A tap is a finger going down and up at the same point; finger 1 unless told otherwise.
    void Tap(TPointF at, int64_t finger = 1) {
        window().FingerDown(finger, at);
        window().FingerUp(finger, at);
    }
};

TEST(Touch, ATapClicksOnceWhatAClickWould) {
    Touch t;
    t.Tap(Pointer::Centre(t.b.lblMaxBtn));
    EXPECT_EQ(t.window().StateRequests(), std::vector<S>{S::wsMaximized});
    t.Tap(Pointer::Centre(t.b.lblFile));
    EXPECT_TRUE(t.b.rect_SMBG_File->Visible());
    // A second finger meanwhile is nobody's pointer.
    Touch u;
    // Finger 1 holds Minimise while finger 2 taps Maximise. Only finger 1's release counts, so the
    // sole request is wsMinimized.
    u.window().FingerDown(1, Pointer::Centre(u.b.lblMinBtn));
    u.Tap(Pointer::Centre(u.b.lblMaxBtn), 2);
    u.window().FingerUp(1, Pointer::Centre(u.b.lblMinBtn));
    EXPECT_EQ(u.window().StateRequests(), std::vector<S>{S::wsMinimized});
}

TEST(Touch, ADoubleTapOnTheBarIsItsDoubleClick) {
    Touch t;
    t.Tap(WindowMenu::FreeArea());
    t.Tap(WindowMenu::FreeArea());
    EXPECT_EQ(t.window().StateRequests(), std::vector<S>{S::wsMaximized});
}

// When the program can place windows, the form follows the finger's offset of (+30, -7). Otherwise
// the move is handed to the window manager once, nothing stays pressed and the form's position is
// never assigned.
TEST(Touch, ADragOnTheBarMovesTheWindowOrHandsItToTheWindowManager) {
    for (bool canPlace : {true, false}) {
        SCOPED_TRACE(canPlace);
        Touch t;
        t.platform.SetCanPlaceWindows(canPlace);
        const int left = t.form->Left(), top = t.form->Top();
        const TPointF at = WindowMenu::FreeArea();
        t.window().FingerDown(1, at);
        // This single move of (+30, -7) is what the window must follow or hand over.
        t.window().FingerMove(1, {at.X + 30, at.Y - 7});
        if (canPlace) {
            // The program places the window itself, as for the pointer.
            EXPECT_EQ(t.form->Left(), left + 30);
            EXPECT_EQ(t.form->Top(), top - 7);
            EXPECT_EQ(t.window().TouchMovesHandedOver(), 0);
        } else {
            EXPECT_EQ(t.window().TouchMovesHandedOver(), 1);
            EXPECT_EQ(t.form->Pressed(), nullptr);
            EXPECT_EQ(t.window().PositionAssignments(), 0);
        }
        t.window().FingerUp(1, {at.X + 30, at.Y - 7});
        // Neither way does the drag ask for a state change.
        EXPECT_TRUE(t.window().StateRequests().empty());
    }
}

// On the bar, a 500 ms hold opens the window menu at the finger, and 300 ms does not. On the
// maximise button, either hold gives one wsMaximized request.
TEST(Touch, ALongPressIsASecondaryClickWithoutTheTap) {
    struct Case {
        const char* where;
        double heldMs;
        bool menu;
        std::vector<S> requests;
    };
    for (const Case& k : {Case{"bar", 500, true, {}}, Case{"bar", 300, false, {}},
                          // On a caption button it is what a right click there is
                          // (the button's click), once either way.
                          Case{"button", 500, false, {S::wsMaximized}}, Case{"button", 300, false, {S::wsMaximized}}}) {
        SCOPED_TRACE(std::string(k.where) + " " + std::to_string(k.heldMs));
        Touch t;
        const TPointF at = std::string(k.where) == "bar" ? WindowMenu::FreeArea() : Pointer::Centre(t.b.lblMaxBtn);
        t.window().FingerDown(1, at);
        // Lets time pass while the finger stays down; the hold's length decides whether it is a
        // long press.
        t.p.Wait(k.heldMs);
        t.window().FingerUp(1, at);
        EXPECT_EQ(t.b.OpenWindowMenu() != nullptr, k.menu);
        if (k.menu) {
            EXPECT_EQ(t.MenuTopLeft().X, at.X);
        }
        EXPECT_EQ(t.window().StateRequests(), k.requests);
    }
}

}  // namespace
