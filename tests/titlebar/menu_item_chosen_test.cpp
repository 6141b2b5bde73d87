// Every way of choosing a menu item closes the menu, tells the program
// which item it was, then runs the item's own click, once each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/core/keys.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// Records each report and each own click as a line, adding " (open)" when the menu is still open
// at that moment and "elsewhere" when another bar sent the report, so a test can check the order
// and that the menu closed first.
class TChoiceLog : public TObject {
public:
    std::vector<std::string> log;
    TfraTitleBar* bar = nullptr;
    void Chosen(TTitleBar& sender, const std::string& item) {
        // Reads bar without a null check, so bar must be set before any report can arrive.
        log.push_back(std::string(&sender == bar ? "chosen " : "chosen elsewhere ") + item +
                      (TitleBarAccess(*bar).MenuOpen() ? " (open)" : ""));
    }
    void Clicked(TObject* sender) {
        log.push_back("own click " + static_cast<TComponent*>(sender)->Name() +
                      (TitleBarAccess(*bar).MenuOpen() ? " (open)" : ""));
    }
};

// Wires the report to choices as soon as the main window is built and made active.
struct Choosing : MainWindow {
    TfraTitleBar& b = bar();
    Pointer p = pointer();
    TChoiceLog choices;
    Choosing() {
        window().SetActive(true);
        choices.bar = &b;
        b.OnItemChosen = TItemChosenEvent(&choices, &TChoiceLog::Chosen);
    }
    // Only the File panel and its two cascades are checked; the paths below never open any other.
    bool AnyPanelShown() {
        for (TRectangle* panel : {b.rect_SMBG_File, b.rect_SMBG_FileOpen, b.rect_SMBG_FileNew})
            if (panel->Shown()) return true;
        return false;
    }
};

TEST(MenuItemChosen, EveryPathClosesTheMenuThenRunsTheItemsOwnClick) {
    struct Path {
        const char* name;
        std::function<void(Choosing&)> choose;
    };
    // Each path must light rect_ITEM_FileExit and choose it; the expected log below names only
    // that item.
    const Path paths[] = {
        // Before the timer's first tick the item still holds its own click.
        {"click before the tick", [](Choosing& t) { t.p.PressOn(t.b.lblFile); t.p.MoveTo(t.b.rect_ITEM_FileExit); t.p.Click(); }},
        {"click through the interception",
         [](Choosing& t) {
             t.p.PressOn(t.b.lblFile);
             t.p.MoveTo(t.b.rect_ITEM_FileExit);
             // 150 ms lets the hover timer tick, so the click that follows lands after the bar has
             // taken over the item's click.
             t.p.Wait(150);
             t.p.Click();
         }},
        {"keyboard",
         [](Choosing& t) {
             // Alt+F opens File, End lights its last item, and Return chooses it.
             t.window().KeyPress(vkF, TShiftState::ssAlt);
             t.window().KeyPress(vkEnd);
             t.window().KeyPress(vkReturn);
         }},
        {"keyboard onto the hovered item",
         [](Choosing& t) {
             t.p.PressOn(t.b.lblFile);
             t.p.MoveTo(t.b.rect_ITEM_FileExit);
             t.p.Wait(150);
             t.window().KeyPress(vkReturn);
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // A fresh window for each path, so one path's log and open menu cannot leak into the next.
        Choosing t;
        // The program's own handler, set after the frame was built.
        t.b.rect_ITEM_FileExit->OnClick = TNotifyEvent(&t.choices, &TChoiceLog::Clicked);
        path.choose(t);
        // The exact pair means one report, then one own click, with no " (open)" on either, so the
        // menu was closed before both ran.
        EXPECT_EQ(t.choices.log,
                  (std::vector<std::string>{"chosen rect_ITEM_FileExit", "own click rect_ITEM_FileExit"}));
        EXPECT_FALSE(TitleBarAccess(t.b).MenuOpen());
        EXPECT_FALSE(t.AnyPanelShown());
    }
}

// rect_ITEM_FileOpen opens a cascade, so clicks before and after the tick choose nothing.
TEST(MenuItemChosen, OpenersAreNeverChosenAndKeepTheMenuOpen) {
    Choosing t;
    t.p.PressOn(t.b.lblFile);
    t.p.MoveTo(t.b.rect_ITEM_FileOpen);
    t.p.Click();
    t.p.Wait(150);
    t.p.Click();
    EXPECT_TRUE(t.choices.log.empty());
    EXPECT_TRUE(TitleBarAccess(t.b).MenuOpen());
    EXPECT_TRUE(t.b.rect_SMBG_FileOpen->Shown());
}

}  // namespace
