// Menu rules no other test holds: a leave that arrives while an opening
// loop runs stops it, the tick leaves separators alone, and an opener whose
// arrow was hidden gets it shown again. Each row builds the small layout
// that shows its fault, on the real window, and drives it with the pointer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// Nothing of the title bar lies here: a move to it leaves the menu.
constexpr TPointF kAway{400, 200};

// A leave arriving while a menu handler still runs: the first resize of the
// control it is armed on moves the pointer off the menu, so the form sends
// the hovered item its leave from inside that handler.
class TLeaveOnResize : public TComponent {
public:
    explicit TLeaveOnResize(Pointer& pointer) : TComponent(nullptr), fPointer(pointer) {}
    void Arm(TControl* c) { c->OnResize = TNotifyEvent(this, &TLeaveOnResize::Resized); }
    bool Arrived() const { return fArrived; }

private:
    void Resized(TObject*) {
        if (fArrived) return;
        fArrived = true;
        fPointer.MoveTo(kAway);
    }
    Pointer& fPointer;
    bool fArrived = false;
};

struct Rig : MainWindow {
    TfraTitleBar& b = bar();
    TitleBarAccess a = access();
    Pointer p = pointer();
    TLeaveOnResize leave{p};

    // A panel of the opener named `opener`, added after the layout: it is
    // the frame's last component when made, and owns its items itself, as
    // a menu filled in code would.
    TRectangle* Panel(const std::string& opener) {
        auto* panel = new TRectangle(&b);
        panel->SetStyleName(RoleTag::Panel);
        panel->SetTagString(opener);
        panel->SetSize(150, 68);
        panel->Padding().SetAll(2);
        panel->SetVisible(false);
        return panel;
    }
    // An item at the bottom of the panel, its label filling it: the label
    // narrows when the item gets an arrow.
    TRectangle* Item(TRectangle* panel, const std::string& name) {
        auto* item = new TRectangle(panel);
        item->SetName(name);
        item->SetStyleName(RoleTag::Item);
        item->SetParent(panel);
        item->SetAlign(TAlignLayout::Top);
        item->SetHeight(32);
        auto* label = new TLabel(item);
        label->SetParent(item);
        label->SetAlign(TAlignLayout::Client);
        return item;
    }
    static TControl* LabelOf(TRectangle* item) { return item->Children(0)->AsControl(); }
    // The item's arrow when it has exactly one, else null.
    static TText* ArrowOf(TRectangle* item) {
        TText* arrow = nullptr;
        int count = 0;
        for (int i = 0; i < item->ChildrenCount(); ++i)
            if (auto* t = dynamic_cast<TText*>(item->Children(i))) {
                arrow = t;
                ++count;
            }
        return count == 1 ? arrow : nullptr;
    }
    void Tick() { p.Wait(100); }
};

// Two more panels of lblFile after its own, each with an opener; the
// openers' cascades come first, so the second panel is the last component.
struct TwoPanels {
    TRectangle *first, *second, *openerInFirst, *openerInSecond;
    explicit TwoPanels(Rig& r) {
        r.Panel("rectOpenerA");
        r.Panel("rectOpenerB");
        first = r.Panel("lblFile");
        r.Item(first, "rectPlainA");
        openerInFirst = r.Item(first, "rectOpenerA");  // the first panel's last item
        second = r.Panel("lblFile");
        openerInSecond = r.Item(second, "rectOpenerB");
        r.Item(second, "rectPlainB");
    }
};

struct Row {
    const char* rule;
    std::function<void(Rig&)> run;  // builds the row's layout and drives it
};

TEST(MenuRules, EachRuleHoldsWhereItsFaultShows) {
    const Row rows[] = {
        {"press: a leave while one panel opens stops the next panel of the item",
         [](Rig& r) {
             TwoPanels t(r);
             r.leave.Arm(Rig::LabelOf(t.openerInFirst));
             r.p.PressOn(r.b.lblFile);
             ASSERT_TRUE(r.leave.Arrived());
             EXPECT_TRUE(r.a.MouseLeave());
             EXPECT_TRUE(t.first->Visible());
             EXPECT_NE(Rig::ArrowOf(t.openerInFirst), nullptr);
             EXPECT_FALSE(t.second->Visible());
             EXPECT_FALSE(r.b.tmrMenu->Enabled());
         }},
        {"press: a leave while the last panel opens leaves the timer off",
         [](Rig& r) {
             TwoPanels t(r);
             ASSERT_EQ(r.b.Components(r.b.ComponentCount() - 1), t.second);
             r.leave.Arm(Rig::LabelOf(t.openerInSecond));
             r.p.PressOn(r.b.lblFile);
             ASSERT_TRUE(r.leave.Arrived());
             EXPECT_TRUE(t.second->Visible());
             EXPECT_FALSE(r.b.tmrMenu->Enabled());
         }},
        {"enter: a leave while the highlight moves over opens no panel",
         [](Rig& r) {
             r.b.lblEdit->SetWidth(64);  // bar items of different widths
             ASSERT_NE(r.b.lblEdit->Width(), r.b.lblFile->Width());
             r.p.PressOn(r.b.lblFile);
             r.leave.Arm(r.a.HighlightBar());  // it takes the new item's size
             r.p.MoveTo(r.b.lblEdit);
             ASSERT_TRUE(r.leave.Arrived());
             EXPECT_TRUE(r.a.MenuOpen());
             EXPECT_EQ(r.a.HighlightBar()->Parent(), r.b.lblEdit);
             EXPECT_FALSE(r.b.rect_SMBG_File->Visible());
             EXPECT_FALSE(r.b.rect_SMBG_Edit->Visible());
         }},
        {"tick: a separator under the pointer is not intercepted",
         [](Rig& r) {
             auto* separator = new TRectangle(r.b.rect_SMBG_File);
             separator->SetStyleName(RoleTag::Separator);
             separator->SetParent(r.b.rect_SMBG_File);
             separator->Position().SetY(33);  // between the first two items
             separator->SetAlign(TAlignLayout::Top);
             separator->SetHeight(6);
             r.p.PressOn(r.b.lblFile);
             r.p.MoveTo(separator);
             ASSERT_EQ(r.form->Hovered(), separator);
             r.Tick();
             r.Tick();
             EXPECT_EQ(r.a.HoveredControl(), nullptr);
             EXPECT_FALSE(separator->OnClick.Assigned());
             EXPECT_TRUE(r.b.tmrMenu->Enabled());
             // An item next to it still is, on the next tick.
             r.p.MoveTo(r.b.rect_ITEM_FileSave);
             r.Tick();
             EXPECT_EQ(r.a.HoveredControl(), r.b.rect_ITEM_FileSave);
         }},
        {"press: an opener whose arrow was hidden shows it again",
         [](Rig& r) {
             r.p.PressOn(r.b.lblFile);
             r.p.PressOn(r.b.lblFile);
             TText* arrow = Rig::ArrowOf(r.b.rect_ITEM_FileOpen);
             ASSERT_NE(arrow, nullptr);
             arrow->SetVisible(false);
             r.p.PressOn(r.b.lblFile);
             EXPECT_EQ(Rig::ArrowOf(r.b.rect_ITEM_FileOpen), arrow);
             EXPECT_TRUE(arrow->Visible());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        Rig r;
        row.run(r);
    }
}

}  // namespace
