// What the settings some controls took without acting on them now do:
// a locked or proportional selection under drags, the wheel stepping a bar
// by SmallChange, a track bar passing the focus up, the expander's check
// box, a label growing to its text, and a form opening at its form factor.
#include <gtest/gtest.h>

#include "gui/controls/label.h"
#include "gui/controls/panels.h"
#include "gui/controls/range_controls.h"
#include "gui/controls/selection.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/loader/layout_loader.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "tests/support/pointer.h"

using namespace vostrel;

namespace {

struct Window {
    TOffscreenPlatform platform;
    TApplication app{platform};
    TForm* form = new TForm(&app);
    Pointer pointer{*form, platform.VirtualClock()};
    Window() {
        form->SetClientSize(400, 300);
        form->Show();
    }
    template <class T>
    T* Add(TFmxObject* parent, float x, float y, float w, float h) {
        auto* c = new T(form);
        c->SetParent(parent);
        c->SetBounds(x, y, w, h);
        return c;
    }
    void Drag(TPointF from, TPointF to) {
        pointer.MoveTo(from);
        pointer.Press();
        pointer.MoveTo(to);
        pointer.Release();
    }
};

TEST(SelectionSettings, LockedStaysAndProportionalKeepsItsRatio) {
    struct Case {
        const char* name;
        bool locked, proportional;
        TRectF after;  // a drag of the bottom-right grip by (+40, +10), from 100,50 200 x 100
    };
    const Case cases[] = {
        {"free", false, false, TRectF::FromSize(100, 50, 240, 110)},
        {"locked", true, false, TRectF::FromSize(100, 50, 200, 100)},
        {"proportional", false, true, TRectF::FromSize(100, 50, 240, 120)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        auto* s = w.Add<TSelection>(w.form, 100, 50, 200, 100);
        s->SetLocked(c.locked);
        s->SetProportional(c.proportional);
        w.Drag({300, 150}, {340, 160});
        EXPECT_EQ(s->BoundsRect(), c.after);
    }
    // Locked, the body does not move either.
    Window w;
    auto* s = w.Add<TSelection>(w.form, 100, 50, 200, 100);
    s->SetLocked(true);
    w.Drag({150, 100}, {170, 130});
    EXPECT_EQ(s->BoundsRect(), TRectF::FromSize(100, 50, 200, 100));
}

TEST(WheelSettings, SmallChangeStepsTheBarUnderThePointerElseItsParent) {
    Window w;
    auto* outer = w.Add<TScrollBar>(w.form, 0, 0, 400, 200);
    outer->SetOrientation(TOrientation::Vertical);
    auto* inner = w.Add<TScrollBar>(outer, 20, 20, 150, 18);
    auto& window = static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*w.form));
    inner->SetSmallChange(4);
    window.PointerWheel({50, 29}, -2, TShiftState::None);  // two steps towards the user
    EXPECT_EQ(inner->Value(), 8);
    window.PointerWheel({50, 29}, 1, TShiftState::None);
    EXPECT_EQ(inner->Value(), 4);
    EXPECT_EQ(outer->Value(), 0);
    // A bar with no step leaves the wheel to its parent.
    inner->SetSmallChange(0);
    window.PointerWheel({50, 29}, -3, TShiftState::None);
    EXPECT_EQ(inner->Value(), 4);
    EXPECT_EQ(outer->Value(), 3);
}

TEST(FocusSettings, CanParentFocusGivesThePressToAFocusableParent) {
    for (bool parentFocuses : {true, false}) {
        SCOPED_TRACE(parentFocuses);
        Window w;
        auto* panel = w.Add<TPanel>(w.form, 10, 10, 300, 100);
        panel->SetCanFocus(parentFocuses);
        auto* bar = w.Add<TTrackBar>(panel, 10, 10, 200, 20);
        bar->SetCanParentFocus(true);
        w.pointer.ClickOn(bar);
        EXPECT_EQ(w.form->Focused(), parentFocuses ? static_cast<TStyledControl*>(panel) : bar);
        // Without it the bar takes the focus itself.
        bar->SetCanParentFocus(false);
        w.pointer.ClickOn(bar);
        EXPECT_EQ(w.form->Focused(), bar);
    }
}

TEST(ExpanderSettings, APressOnTheCheckBoxTogglesItAndLeavesTheExpanderAsItIs) {
    Window w;
    auto* e = w.Add<TExpander>(w.form, 10, 10, 200, 25);
    e->SetContentHeight(50);
    const TRectF box = e->CheckRect();
    const TPointF onBox{10 + (box.Left + box.Right) / 2, 10 + (box.Top + box.Bottom) / 2};
    // Hidden, the box's place is part of the header: it folds the expander.
    w.pointer.MoveTo(onBox);
    w.pointer.Click();
    EXPECT_FALSE(e->IsExpanded());
    EXPECT_FALSE(e->IsChecked());
    e->SetShowCheck(true);
    w.pointer.Click();
    EXPECT_TRUE(e->IsChecked());
    EXPECT_FALSE(e->IsExpanded());
    w.pointer.MoveTo({180, 20});  // elsewhere on the header
    w.pointer.Click();
    EXPECT_TRUE(e->IsExpanded());
    EXPECT_TRUE(e->IsChecked());
}

TEST(LabelSettings, AutoSizeGrowsToTheTextAndNeverShrinks) {
    Window w;
    auto* l = w.Add<TLabel>(w.form, 0, 0, 20, 5);
    l->SetText("a caption far wider than twenty pixels");
    TFormDriver::ApplyPendingStyles(*w.form);
    EXPECT_EQ(l->Width(), 20);  // not asked to
    l->SetAutoSize(true);
    const float grown = l->Width();
    EXPECT_GT(grown, 100);
    EXPECT_GT(l->Height(), 5);
    l->SetText("a");  // shorter text keeps the size
    EXPECT_EQ(l->Width(), grown);
    l->TextSettings().SetWordWrap(true);
    l->SetText("a caption far wider than twenty pixels, and longer still");
    EXPECT_EQ(l->Width(), grown);  // a wrapping label keeps its width
}

TEST(FormSettings, AFormWithoutAClientSizeOpensAtItsFormFactor) {
    for (bool sized : {false, true}) {
        SCOPED_TRACE(sized);
        TOffscreenPlatform platform;
        TApplication app{platform};
        TMapResourceStore resources;
        resources.Add("f.layout", std::string("vostrel layout 1\nobject TForm f {\n") +
                                      (sized ? "  ClientWidth = 500\n  ClientHeight = 200\n" : "") +
                                      "  FormFactor.Width = 320\n  FormFactor.Height = 480\n}\n");
        auto* form = new TForm(&app);
        LoadLayout(*form, "TForm", "f.layout", resources);
        EXPECT_EQ(form->ClientWidth(), sized ? 500 : 320);
        EXPECT_EQ(form->ClientHeight(), sized ? 200 : 480);
    }
}

}  // namespace
