// Pointer routing: hit testing, hover order, capture, clicks, double-clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/controls/layout.h"
#include "gui/controls/shapes.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"

using namespace vostrel;

namespace {

// Records every event its controls receive, in order.
class TRecorder : public TComponent {
public:
    // Has no owner; it lives as a member of the fixture that uses it.
    TRecorder() : TComponent(nullptr) {}
    std::vector<std::string> log;
    // Routes all seven pointer events of a control to this recorder. Each log line names the
    // sender by its Name().
    void Watch(TControl* c) {
        c->OnMouseEnter = TNotifyEvent(this, &TRecorder::Enter);
        c->OnMouseLeave = TNotifyEvent(this, &TRecorder::Leave);
        c->OnClick = TNotifyEvent(this, &TRecorder::Clicked);
        c->OnDblClick = TNotifyEvent(this, &TRecorder::DoubleClicked);
        c->OnMouseDown = TMouseEvent(this, &TRecorder::Down);
        c->OnMouseUp = TMouseEvent(this, &TRecorder::Up);
        c->OnMouseMove = TMouseMoveEvent(this, &TRecorder::Move);
    }
    void Enter(TObject* s) { Add("enter", s); }
    void Leave(TObject* s) { Add("leave", s); }
    void Clicked(TObject* s) { Add("click", s); }
    void DoubleClicked(TObject* s) { Add("dblclick", s); }
    void Down(TObject* s, TMouseButton, TShiftState shift, float x, float y) {
        // A press that the form marks with ssDouble is logged with " double", which the
        // double-click test looks for.
        Add("down", s, Has(shift, TShiftState::ssDouble) ? " double" : "", x, y);
    }
    void Up(TObject* s, TMouseButton, TShiftState, float x, float y) { Add("up", s, "", x, y); }
    void Move(TObject* s, TShiftState, float x, float y) { Add("move", s, "", x, y); }

private:
    void Add(const char* what, TObject* s, const char* extra = "") {
        // The cast reads the sender's name; every watched control is a TRectangle.
        log.push_back(std::string(what) + " " + static_cast<TComponent*>(s)->Name() + extra);
    }
    void Add(const char* what, TObject* s, const char* extra, float x, float y) {
        std::string line = std::string(what) + " " + static_cast<TComponent*>(s)->Name() + extra;
        // Coordinates are truncated to whole numbers and are local to the control. For example, a
        // press at window 15,15 on a, which sits at 10,10, logs 5,5.
        line += " " + std::to_string(int(x)) + "," + std::to_string(int(y));
        log.push_back(line);
    }
};

// A form with a panel (a, at 10,10 100×100) holding a child (b, 20,20 30×30)
// and a hit-transparent overlay (c, over a's right half) with a child (d).
struct Fixture {
    TOffscreenPlatform platform;
    TApplication app{platform};
    TForm* form = new TForm(&app);
    TRecorder rec;
    TRectangle *a, *b, *c, *d;

    Fixture() {
        form->SetClientSize(400, 300);
        a = Make("a", form, 10, 10, 100, 100);
        b = Make("b", a, 20, 20, 30, 30);
        c = Make("c", form, 60, 10, 50, 100);
        // c passes hits through to whatever lies beneath it, but its child d, at window 70..90 on
        // both axes, still takes hits.
        c->SetHitTest(false);
        d = Make("d", c, 10, 60, 20, 20);
        form->Show();
    }
    // The form is the owner of each control, whatever its parent. Each one is named and watched,
    // so its events appear in the log.
    TRectangle* Make(const char* name, TFmxObject* parent, float x, float y, float w, float h) {
        auto* r = new TRectangle(form);
        r->SetName(name);
        r->SetParent(parent);
        r->SetBounds(x, y, w, h);
        rec.Watch(r);
        return r;
    }
    // Presses and releases at the same window point with the left button.
    void Click(float x, float y) {
        TFormDriver::MouseDown(*form, TMouseButton::mbLeft, x, y, TShiftState::None);
        TFormDriver::MouseUp(*form, TMouseButton::mbLeft, x, y, TShiftState::None);
    }
};

TEST(HitTest, FindsTopmostAndPassesThroughControlsWithoutHitTest) {
    Fixture f;
    struct Case {
        float x, y;
        const char* expected;  // "" for nothing
    };
    const Case cases[] = {
        {15, 15, "a"},   // a alone
        {35, 35, "b"},   // b above a
        {80, 20, "a"},   // c lies above but takes no hits
        {75, 75, "d"},   // c's child still takes hits
        {200, 200, ""},  // empty area
    };
    for (const Case& c : cases) {
        // Window coordinates in; the topmost control that takes hits out, or null over empty
        // space.
        TControl* hit = f.form->ObjectAtPoint({c.x, c.y});
        EXPECT_EQ(hit ? hit->Name() : "", c.expected) << c.x << "," << c.y;
    }
    TPointF local{};
    // The optional out-parameter gets the point in the hit control's own space: b starts at window
    // 30,30, so 35,35 becomes 5,5.
    f.form->ObjectAtPoint({35, 35}, &local);
    EXPECT_EQ(local, (TPointF{5, 5}));
}

// b is moved to a-local x 150, which is window 160..190 and y 10..40. Unclipped, it is hit there
// even though that lies outside a. Once a clips its children, that area belongs to nothing.
TEST(HitTest, ChildrenOutsideTheirParentAreHitUnlessItClips) {
    Fixture f;
    f.b->SetBounds(150, 0, 30, 30);  // outside a, at 160..190 window X
    EXPECT_EQ(f.form->ObjectAtPoint({170, 20}), f.b);
    f.a->SetClipChildren(true);
    EXPECT_EQ(f.form->ObjectAtPoint({170, 20}), nullptr);
}

TEST(HitTest, InvisibleAndScaledControls) {
    Fixture f;
    f.b->SetVisible(false);
    EXPECT_EQ(f.form->ObjectAtPoint({35, 35}), f.a);
    f.b->SetVisible(true);
    // With scale 2, window 65,50 is 35,20 past b's corner at 30,30. Dividing by the scale gives
    // the local point 17.5,10.
    f.b->Scale().Set({2, 2});  // now 60×60 from its top-left (30,30)
    TPointF local{};
    EXPECT_EQ(f.form->ObjectAtPoint({65, 50}, &local), f.b);
    EXPECT_EQ(local, (TPointF{17.5f, 10}));
}

// Only one control is hovered at a time. Moving from a into its child b leaves a before entering
// b. A move within b only logs the move, and leaving the window ends the hover.
TEST(Hover, LeaveOfTheOldComesBeforeEnterOfTheNew) {
    Fixture f;
    TFormDriver::MouseMove(*f.form, 15, 15, TShiftState::None);
    TFormDriver::MouseMove(*f.form, 35, 35, TShiftState::None);
    TFormDriver::MouseMove(*f.form, 36, 35, TShiftState::None);
    TFormDriver::MouseLeaveWindow(*f.form);
    const std::vector<std::string> expected = {"enter a", "move a 5,5", "leave a", "enter b", "move b 5,5",
                                               "move b 6,5", "leave b"};
    EXPECT_EQ(f.rec.log, expected);
    EXPECT_EQ(f.form->Hovered(), nullptr);
}

TEST(Clicks, PressAndReleaseOnOneControlClick) {
    struct Case {
        const char* name;
        TPointF press, release;
        bool autoCapture;
        std::vector<std::string> expected;
    };
    // In the released-outside capture case, the local 290,190 is the window point minus a's 10,10
    // corner, well outside a. Once capture ends, the pointer is over nothing, hence "leave a".
    const std::vector<Case> cases = {
        {"same control", {15, 15}, {16, 16}, false, {"enter a", "down a 5,5", "up a 6,6", "click a"}},
        // Without capture the release goes to whatever lies under the pointer.
        {"released elsewhere", {15, 15}, {35, 35}, false, {"enter a", "down a 5,5", "up b 5,5"}},
        // With capture the pressed control gets the release, and no click outside it.
        {"captured, released outside", {15, 15}, {300, 200}, true, {"enter a", "down a 5,5", "up a 290,190", "leave a"}},
        {"captured, released inside", {15, 15}, {90, 90}, true, {"enter a", "down a 5,5", "up a 80,80", "click a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.a->SetAutoCapture(c.autoCapture);
        TFormDriver::MouseDown(*f.form, TMouseButton::mbLeft, c.press.X, c.press.Y, TShiftState::None);
        // Capture starts at the press only when AutoCapture is on, and is released at every
        // release, as the check after MouseUp expects.
        EXPECT_EQ(f.form->Captured(), c.autoCapture ? f.a : nullptr);
        TFormDriver::MouseUp(*f.form, TMouseButton::mbLeft, c.release.X, c.release.Y, TShiftState::None);
        EXPECT_EQ(f.rec.log, c.expected);
        EXPECT_EQ(f.form->Captured(), nullptr);
    }
}

// While a holds capture, moves go to a in a-local coordinates, even beyond the window (-5,300
// becomes -15,290), and hover does not change. The release over b is inside a, so a clicks. Only
// then does hover move on: leave a, enter b.
TEST(Capture, MovesGoToTheCapturingControlAndHoverStaysPut) {
    Fixture f;
    f.a->SetAutoCapture(true);
    TFormDriver::MouseMove(*f.form, 15, 15, TShiftState::None);
    TFormDriver::MouseDown(*f.form, TMouseButton::mbLeft, 15, 15, TShiftState::None);
    // The form's platform window; here it is an offscreen one that reports native capture.
    auto& window = static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*f.form));
    EXPECT_TRUE(window.Capturing());
    TFormDriver::MouseMove(*f.form, 35, 35, TShiftState::ssLeft);    // over b, but a has the pointer
    TFormDriver::MouseMove(*f.form, -5, 300, TShiftState::ssLeft);   // outside the window
    EXPECT_EQ(f.form->Hovered(), f.a);
    TFormDriver::MouseUp(*f.form, TMouseButton::mbLeft, 35, 35, TShiftState::None);
    EXPECT_FALSE(window.Capturing());
    const std::vector<std::string> expected = {"enter a",      "move a 5,5",  "down a 5,5", "move a 25,25",
                                               "move a -15,290", "up a 25,25", "click a",   "leave a", "enter b"};
    EXPECT_EQ(f.rec.log, expected);
}

TEST(Clicks, SecondPressWithinTimeAndDistanceIsADoubleClick) {
    struct Case {
        const char* name;
        double gapMs;
        float dx;
        bool isDouble;
    };
    // 200 ms at the same point counts as a double-click. 700 ms is too slow, and 10 px apart at
    // 100 ms is too far; both count as two single clicks.
    for (Case c : {Case{"quick", 200, 0, true}, Case{"slow", 700, 0, false}, Case{"far", 100, 10, false}}) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.Click(15, 15);
        // The virtual clock makes the gap exact, so timing cannot make the test flaky.
        f.platform.VirtualClock().AdvanceMs(c.gapMs);
        f.Click(15 + c.dx, 15);
        std::vector<std::string> expected = {"enter a", "down a 5,5", "up a 5,5", "click a"};
        const std::string at = std::to_string(int(5 + c.dx)) + ",5";
        if (c.isDouble) {
            // The press comes first, then the double-click; its release clicks no more.
            expected.insert(expected.end(), {"down a double " + at, "dblclick a", "up a " + at});
        } else {
            expected.insert(expected.end(), {"down a " + at, "up a " + at, "click a"});
        }
        EXPECT_EQ(f.rec.log, expected);
    }
}

// After a double-click the count starts over, so three quick clicks give exactly one dblclick.
TEST(Clicks, ThirdQuickPressStartsANewCount) {
    Fixture f;
    f.Click(15, 15);
    f.Click(15, 15);
    f.Click(15, 15);
    int doubles = 0;
    // The bool comparison adds 0 or 1.
    for (const auto& line : f.rec.log) doubles += line == "dblclick a";
    EXPECT_EQ(doubles, 1);
}

// Deleting the control that is both hovered and capturing must clear both pointers at once. A
// later move then hovers a normally.
TEST(Hover, DestroyedControlLeavesNoDanglingHoverOrCapture) {
    Fixture f;
    f.b->SetAutoCapture(true);
    TFormDriver::MouseMove(*f.form, 35, 35, TShiftState::None);
    TFormDriver::MouseDown(*f.form, TMouseButton::mbLeft, 35, 35, TShiftState::None);
    ASSERT_EQ(f.form->Captured(), f.b);
    delete f.b;
    EXPECT_EQ(f.form->Hovered(), nullptr);
    EXPECT_EQ(f.form->Captured(), nullptr);
    TFormDriver::MouseMove(*f.form, 15, 15, TShiftState::ssLeft);
    TFormDriver::MouseUp(*f.form, TMouseButton::mbLeft, 15, 15, TShiftState::None);
    EXPECT_EQ(f.form->Hovered(), f.a);
}

}  // namespace
