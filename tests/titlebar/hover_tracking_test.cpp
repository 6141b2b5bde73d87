// While a menu is open, the control under the pointer is intercepted within
// one tick, so that a click on it closes the menu before its own handlers run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// Stands for a control's own handlers, and records them running.
class TOwnHandlers : public TComponent {
public:
    TOwnHandlers() : TComponent(nullptr) {}
    std::vector<std::string>* log = nullptr;
    bool menuOpenAtClick = true;
    TfraTitleBar* bar = nullptr;
    // Appends "click" to the log, then records whether the bar's menu was still open at that
    // moment; with no bar it records false. log must be set before any click, because it is
    // dereferenced without a check.
    void Clicked(TObject*) { log->push_back("click"); menuOpenAtClick = bar && TitleBarAccess(*bar).MenuOpen(); }
    void Left(TObject*) { log->push_back("leave"); }
};

// Fixture around the main window. Members initialise in declaration order, so b, a and p exist
// before the constructor wires own to this fixture's log and bar.
struct Tracking : MainWindow {
    TfraTitleBar& b = bar();
    TitleBarAccess a = access();
    Pointer p = pointer();
    std::vector<std::string> log;
    TOwnHandlers own;
    Tracking() {
        own.log = &log;
        own.bar = &b;
    }
    void OpenFile() { p.PressOn(b.lblFile); }
    // One Tick is a 100 ms wait on the pointer's clock, which the tests treat as one firing of
    // tmrMenu; the 50 ms wait used later stays short of it.
    void Tick() { p.Wait(100); }
    // A control counts as intercepted only when both its click and its leave handler are the bar's
    // intercepting ones; either alone is not enough.
    bool Intercepting(TControl* c) {
        return c->OnClick == a.InterceptedClick() && c->OnMouseLeave == a.InterceptedMouseLeave();
    }
};

// Each excluded place gets three ticks; the timer staying on and no hovered control show that no
// tick took anything over.
TEST(HoverTracking, ExcludedControlsAreNeverIntercepted) {
    Tracking t;
    t.OpenFile();
    const std::vector<TPointF> places = {
        Pointer::Centre(t.b.lblFile),                                        // a menu-bar item
        t.b.rect_SMBG_File->LocalToAbsolute({75, 131}),                      // a panel's free area
        Pointer::Centre(t.b.rect_ITEM_FileOpen),                             // a cascade opener
    };
    for (TPointF at : places) {
        t.p.MoveTo(at);
        for (int i = 0; i < 3; ++i) t.Tick();
        EXPECT_TRUE(t.b.tmrMenu->Enabled());
        EXPECT_EQ(t.a.HoveredControl(), nullptr);
    }
}

// One tick over FileSave takes it over and stops the timer, keeping the menu's own submenu click
// as the saved one to run later.
TEST(HoverTracking, InterceptedItemClickClosesMenuWithThreeRepaints) {
    Tracking t;
    t.OpenFile();
    t.p.MoveTo(t.b.rect_ITEM_FileSave);
    t.Tick();
    ASSERT_TRUE(t.Intercepting(t.b.rect_ITEM_FileSave));
    EXPECT_FALSE(t.b.tmrMenu->Enabled());
    EXPECT_EQ(t.a.HoveredControl(), t.b.rect_ITEM_FileSave);
    EXPECT_EQ(t.a.SavedClick(), t.a.SubmenuItemClick());
    // The count is taken after interception, so only repaints caused by the click itself are
    // measured.
    const int before = t.WholeWindowRepaints();
    t.p.Click();
    EXPECT_EQ(t.WholeWindowRepaints() - before, 3);  // twice hiding panels, once by the guard
    EXPECT_FALSE(t.a.MenuOpen());
    EXPECT_FALSE(t.b.rect_SMBG_File->Visible());
    EXPECT_FALSE(t.a.HighlightBar()->Visible());
    EXPECT_FALSE(t.b.tmrMenu->Enabled());
    // A fill of kind None is the item's resting look; the highlight is gone.
    EXPECT_EQ(t.b.rect_ITEM_FileSave->Fill().Kind(), TBrushKind::None);
    EXPECT_EQ(t.b.rect_ITEM_FileSave->OnClick, t.a.SubmenuItemClick());
    EXPECT_EQ(t.b.rect_ITEM_FileSave->OnMouseLeave, t.a.MenuItemMouseLeave());
}

// btn1 gets handlers that log their calls; after interception, a click must run the leave handler
// first and then the click, both after the menu has closed.
TEST(HoverTracking, ControlsOwnHandlersRunLeaveFirstWithTheMenuClosed) {
    Tracking t;
    TButton* sample = t.form->btn1;
    sample->OnClick = TNotifyEvent(&t.own, &TOwnHandlers::Clicked);
    sample->OnMouseLeave = TNotifyEvent(&t.own, &TOwnHandlers::Left);
    // Copies of the assigned handlers, to prove that the very same ones are restored afterwards.
    const TNotifyEvent ownClick = sample->OnClick, ownLeave = sample->OnMouseLeave;
    t.OpenFile();
    t.p.MoveTo(sample);
    t.Tick();
    ASSERT_TRUE(t.Intercepting(sample));
    t.p.Click();
    EXPECT_EQ(t.log, (std::vector<std::string>{"leave", "click"}));
    // menuOpenAtClick starts true, so false here proves Clicked ran only after the menu closed.
    EXPECT_FALSE(t.own.menuOpenAtClick);
    EXPECT_EQ(sample->OnClick, ownClick);
    EXPECT_EQ(sample->OnMouseLeave, ownLeave);
}

TEST(HoverTracking, LeavingPutsHandlersBackAndTimerFollowsTheMenuFlag) {
    for (bool menuOpen : {true, false}) {
        SCOPED_TRACE(menuOpen);
        Tracking t;
        t.OpenFile();
        t.p.MoveTo(t.b.rect_ITEM_FileSave);
        t.Tick();
        // MenuOpen() hands back the flag itself, so the test sets it directly without closing
        // anything.
        t.a.MenuOpen() = menuOpen;
        const bool leaveFlag = t.a.MouseLeave();
        t.p.MoveTo(t.b.rect_ITEM_FileExit);
        EXPECT_EQ(t.b.rect_ITEM_FileSave->OnClick, t.a.SubmenuItemClick());
        EXPECT_EQ(t.b.rect_ITEM_FileSave->OnMouseLeave, t.a.MenuItemMouseLeave());
        EXPECT_EQ(t.b.rect_ITEM_FileSave->Fill().Kind(), TBrushKind::None);  // normal look back
        EXPECT_EQ(t.b.tmrMenu->Enabled(), menuOpen);
        EXPECT_EQ(t.a.MouseLeave(), leaveFlag);  // the restored leave handler did not run
    }
}

// Run twice, ending once by a click and once by leaving; in both cases a control that had no
// handlers must be left with none.
TEST(HoverTracking, ControlWithoutHandlersStaysWithoutThem) {
    for (bool clickIt : {false, true}) {
        SCOPED_TRACE(clickIt);
        Tracking t;
        TButton* bare = t.form->btn1;
        bare->OnClick = nullptr;
        t.OpenFile();
        t.p.MoveTo(bare);
        t.Tick();
        ASSERT_TRUE(t.Intercepting(bare));
        if (clickIt) {
            t.p.Click();
            EXPECT_FALSE(t.a.MenuOpen());
        } else {
            // {400, 300} is used throughout as a point away from every tracked control.
            t.p.MoveTo({400, 300});
        }
        EXPECT_FALSE(bare->OnClick.Assigned());
        EXPECT_FALSE(bare->OnMouseLeave.Assigned());
    }
}

// Interception of a, leaving it, then interception of FileExit, which was stripped of both
// handlers, checks that a's saved handlers never end up on the item.
TEST(HoverTracking, OneControlsHandlersNeverReachAnother) {
    Tracking t;
    TButton* a = t.form->btn1;  // with handlers of its own
    a->OnMouseLeave = TNotifyEvent(&t.own, &TOwnHandlers::Left);
    const TNotifyEvent aClick = a->OnClick, aLeave = a->OnMouseLeave;
    TRectangle* bItem = t.b.rect_ITEM_FileExit;
    bItem->OnClick = nullptr;
    bItem->OnMouseLeave = nullptr;
    t.OpenFile();
    t.p.MoveTo(a);
    t.Tick();
    // Leaving a gives it its own handlers back.
    t.p.MoveTo({400, 300});  // leaves a; the timer runs again
    t.p.MoveTo(bItem);
    t.Tick();
    // ASSERT, so that no click is sent when the item was not taken over.
    ASSERT_TRUE(t.Intercepting(bItem));
    t.p.Click();
    // Entering, an item takes the menu's own click back (so that the menu
    // always closes), never a's.
    EXPECT_EQ(bItem->OnClick, t.a.SubmenuItemClick());
    EXPECT_FALSE(bItem->OnMouseLeave.Assigned());
    EXPECT_EQ(a->OnClick, aClick);
    EXPECT_EQ(a->OnMouseLeave, aLeave);
}

// After 50 ms no tick has fired, so the click reaches btn1 directly: only "click" is logged, and
// the menu is still open while it runs.
TEST(HoverTracking, ClickBeforeTheTickRunsOnlyTheControlsOwnClick) {
    Tracking t;
    t.form->btn1->OnClick = TNotifyEvent(&t.own, &TOwnHandlers::Clicked);
    t.OpenFile();
    t.p.MoveTo(t.form->btn1);
    t.p.Wait(50);
    t.p.Click();
    EXPECT_EQ(t.log, std::vector<std::string>{"click"});
    EXPECT_TRUE(t.a.MenuOpen());
    EXPECT_TRUE(t.own.menuOpenAtClick);
}

// FileSave's own click closes the menu, but the timer stays on; the next tick then takes over btn1
// although no menu is open.
TEST(HoverTracking, ItemClickedBeforeTheTickClosesAndTheTimerRunsOn) {
    Tracking t;
    t.OpenFile();
    t.p.MoveTo(t.b.rect_ITEM_FileSave);
    t.p.Click();
    EXPECT_FALSE(t.a.MenuOpen());
    EXPECT_TRUE(t.b.tmrMenu->Enabled());
    // The next tick intercepts whatever is under the pointer, menu or not.
    t.p.MoveTo(t.form->btn1);
    t.Tick();
    EXPECT_TRUE(t.Intercepting(t.form->btn1));
    t.p.MoveTo({400, 300});
    // With the menu flag false, leaving the intercepted control turns the timer off, as the flag
    // test above requires.
    EXPECT_FALSE(t.b.tmrMenu->Enabled());
}

// The tick over lblFile intercepts nothing, because bar items are excluded. The tick over btn1
// intercepts it and stops the timer, so the two later ticks cannot intercept again.
TEST(HoverTracking, AfterASecondPressTheFirstQualifyingControlIsInterceptedOnce) {
    Tracking t;
    t.OpenFile();
    t.p.PressOn(t.b.lblFile);  // closes; the timer keeps running
    t.Tick();
    EXPECT_EQ(t.a.HoveredControl(), nullptr);
    t.p.MoveTo(t.form->btn1);
    t.Tick();
    EXPECT_TRUE(t.Intercepting(t.form->btn1));
    t.Tick();
    t.Tick();
    EXPECT_FALSE(t.b.tmrMenu->Enabled());
}

TEST(HoverTracking, CaptionButtonClickedWhileMenuOpenClosesMenuThenActs) {
    Tracking t;
    TLabel* max = t.b.lblMaxBtn;
    t.OpenFile();
    t.p.MoveTo(max);
    // Entering the maximise button turns its glow on before any tick.
    EXPECT_TRUE(t.b.InnerGlowEffect->Enabled());
    t.Tick();
    ASSERT_TRUE(t.Intercepting(max));
    t.p.Click();
    EXPECT_FALSE(t.a.MenuOpen());
    EXPECT_FALSE(t.b.InnerGlowEffect->Enabled());  // its own leave ran
    EXPECT_EQ(t.form->WindowState(), TWindowState::wsMaximized);  // then its own click
    EXPECT_EQ(max->Text(), "2");
    // After the click, the button carries the bar's own caption-button click again.
    EXPECT_EQ(max->OnClick, t.a.CaptionButtonClick());
}

// A bar owned by the app but placed on no form has no root. Calling its timer handler directly
// must leave the timer running and hover nothing. The bar is deleted by hand at the end.
TEST(HoverTracking, NoRootOrNoHoveredControlChangesNothing) {
    TestApp t;
    auto* bar = new TfraTitleBar(t.app.get());  // not on a form: no root
    TitleBarAccess a(*bar);
    bar->tmrMenu->SetEnabled(true);
    // Fires the handler synchronously, with the timer as sender, instead of waiting on the clock.
    bar->tmrMenu->OnTimer(bar->tmrMenu);
    EXPECT_TRUE(bar->tmrMenu->Enabled());
    EXPECT_EQ(a.HoveredControl(), nullptr);
    delete bar;
}

}  // namespace
