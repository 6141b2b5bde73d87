// The events the diff of two snapshots raises, for the changes a user (or
// the program) makes to the real main window: each case builds a tree,
// makes one change through the same input a user gives, builds again and
// looks for the events an assistive technology must hear (and, where a
// wrong one is likely, for the one it must not).
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include "gui/access/accessible_tree.h"
#include "gui/core/keys.h"
#include "tests/support/app_fixture.h"

namespace vostrel {
namespace {

using Kind = TAccessibleEvent::Kind;
using S = TAccessibleState;
using Pick = std::function<const TFmxObject*(MainWindow&)>;

// One event a case looks for, with its node picked from the window when checked: state and on
// count only for StateChanged, and child only when set, so a null child matches a Child* event of
// any child at any index.
struct Expected {
    Kind kind;
    Pick id;
    S state = S::None;  // StateChanged
    bool on = false;
    Pick child = nullptr;  // Child*
};

// setup runs before the first snapshot and change between the two, so only change's effects are
// diffed; each raised entry must match some event and each notRaised entry must match none.
struct Case {
    const char* what;
    std::function<void(MainWindow&)> setup;
    std::function<void(MainWindow&)> change;
    std::vector<Expected> raised;
    std::vector<Expected> notRaised;
};

// Picks are called on the window after the change, so they name the live objects the after tree
// holds; the event's state must equal x.state exactly, so each flag is its own Expected.
bool Matches(const TAccessibleEvent& e, const Expected& x, MainWindow& w) {
    if (e.kind != x.kind || e.id != x.id(w)) return false;
    if (x.kind == Kind::StateChanged) return e.state == x.state && e.on == x.on;
    if (x.child) return e.child == x.child(w);
    return true;
}

// Lists every raised event for a failure message; ids and children that are not components print
// no name.
std::string Describe(const std::vector<TAccessibleEvent>& events) {
    std::ostringstream out;
    for (const TAccessibleEvent& e : events) {
        out << "  kind " << int(e.kind);
        if (auto* c = dynamic_cast<const TComponent*>(e.id)) out << " on " << c->Name();
        if (e.kind == Kind::StateChanged) out << " state " << FlagBits(e.state) << (e.on ? " on" : " off");
        if (auto* c = dynamic_cast<const TComponent*>(e.child)) out << " child " << c->Name() << " at " << e.index;
        out << "\n";
    }
    return out.str();
}

// The frame itself, for events on the root node.
const TFmxObject* Form(MainWindow& w) { return w.form; }
template <class T>
Pick Main(T* TfrmMain::*field) {
    return [field](MainWindow& w) -> const TFmxObject* { return w.form->*field; };
}
// The n-th item of the File menu as read (its reading order).
Pick FileItem(int n) {
    return [n](MainWindow& w) -> const TFmxObject* {
        const TAccessibleTree t = TAccessibleTree::Build(*w.form);
        const TAccessibleNode& file = t.Nodes()[static_cast<size_t>(t.Find(w.bar().lblFile))];
        return t.Nodes()[static_cast<size_t>(file.children.at(static_cast<size_t>(n)))].id;
    };
}
// One overload per field type of the title bar, since a member pointer to TLabel*, TLayout* or
// TRectangle* does not convert to one parameter type.
Pick Field(TLabel* TfraTitleBar::*field) {
    return [field](MainWindow& w) -> const TFmxObject* { return w.bar().*field; };
}
Pick Field(TLayout* TfraTitleBar::*field) {
    return [field](MainWindow& w) -> const TFmxObject* { return w.bar().*field; };
}
Pick Field(TRectangle* TfraTitleBar::*field) {
    return [field](MainWindow& w) -> const TFmxObject* { return w.bar().*field; };
}

// One click toggles the File menu: used once as a setup it leaves the menu open, and twice it
// closes it again.
void OpenFile(MainWindow& w) { w.pointer().ClickOn(w.bar().lblFile); }

TEST(AccessibleEventsTest, ChangesRaiseTheirEvents) {
    const std::vector<Case> cases = {
        {"a click opens File", nullptr, OpenFile,
         {{Kind::StateChanged, Field(&TfraTitleBar::lblFile), S::Expanded, true},
          {Kind::StateChanged, Field(&TfraTitleBar::rect_ITEM_FileSave), S::Showing, true},
          {Kind::StateChanged, Field(&TfraTitleBar::rect_ITEM_FileSave), S::Visible, true}},
         {{Kind::StateChanged, Field(&TfraTitleBar::rect_ITEM_OpenCopy), S::Showing, true},
          {Kind::ChildRemoved, Field(&TfraTitleBar::lblFile)}}},
        {"a second click closes it", OpenFile, OpenFile,
         {{Kind::StateChanged, Field(&TfraTitleBar::lblFile), S::Expanded, false},
          {Kind::StateChanged, Field(&TfraTitleBar::rect_ITEM_FileSave), S::Showing, false}},
         {}},
        {"Down moves the highlight",
         [](MainWindow& w) {
             // Open and one Down leave item 0 lit before the snapshot, so the change's Down is
             // seen as item 0 losing Selected and item 1 gaining it.
             OpenFile(w);
             w.window().KeyPress(vkDown);
         },
         [](MainWindow& w) { w.window().KeyPress(vkDown); },
         {{Kind::StateChanged, FileItem(0), S::Selected, false},
          {Kind::StateChanged, FileItem(1), S::Selected, true}},
         {}},
        {"the pointer leaves a lit item",
         [](MainWindow& w) {
             // Hovering Save lights it; moving the pointer to a point off the menu must drop that
             // highlight yet leave File expanded.
             OpenFile(w);
             w.pointer().MoveTo(w.bar().rect_ITEM_FileSave);
         },
         [](MainWindow& w) { w.pointer().MoveTo(TPointF{5, 400}); },
         {{Kind::StateChanged, Field(&TfraTitleBar::rect_ITEM_FileSave), S::Selected, false}},
         {{Kind::StateChanged, Field(&TfraTitleBar::lblFile), S::Expanded, false}}},
        {"a click ticks a check box", nullptr, [](MainWindow& w) { w.pointer().ClickOn(w.form->chk1); },
         {{Kind::StateChanged, Main(&TfrmMain::chk1), S::Checked, true},
          {Kind::Focus, Main(&TfrmMain::chk1)},
          {Kind::StateChanged, Main(&TfrmMain::chk1), S::Focused, true}},
         {}},
        {"Tab moves the focus", nullptr, [](MainWindow& w) { w.window().KeyPress(vkTab); },
         {{Kind::Focus, [](MainWindow& w) -> const TFmxObject* { return w.form->TabList().front(); }}},
         {}},
        {"btn4 shrinks lbl1 and respaces its text", nullptr, [](MainWindow& w) { w.pointer().ClickOn(w.form->btn4); },
         {{Kind::BoundsChanged, Main(&TfrmMain::lbl1)}, {Kind::BoundsChanged, Main(&TfrmMain::img1)}},
         // Only spaces that place it changed: nothing new is read.
         {{Kind::NameChanged, Main(&TfrmMain::lbl1)}}},
        {"a new caption renames the frame", nullptr,
         [](MainWindow& w) { w.bar().lblTitleText->SetText("新标题"); },
         {{Kind::NameChanged, Form}},
         {}},
        {"maximise resizes the frame and renames its button", nullptr,
         [](MainWindow& w) { w.pointer().ClickOn(w.bar().lblMaxBtn); },
         {{Kind::BoundsChanged, Form}, {Kind::NameChanged, Field(&TfraTitleBar::lblMaxBtn)}},
         {}},
        {"the track bar's value", nullptr, [](MainWindow& w) { w.form->trckbr1->SetValue(w.form->trckbr1->Value() + 7); },
         {{Kind::ValueChanged, Main(&TfrmMain::trckbr1)}},
         {{Kind::BoundsChanged, Main(&TfrmMain::trckbr1)}}},
        {"a control shown and one hidden", nullptr,
         [](MainWindow& w) {
             // Both in one change: the tip appears under the menu bar's layout, while btn3 leaves
             // the frame, its parent in the tree.
             w.bar().lblTip->SetVisible(true);
             w.form->btn3->SetVisible(false);
         },
         {{Kind::ChildAdded, Field(&TfraTitleBar::layMenuBar), S::None, false, Field(&TfraTitleBar::lblTip)},
          {Kind::ChildRemoved, Form, S::None, false, Main(&TfrmMain::btn3)}},
         {}},
    };
    // Each case gets a fresh window, so no earlier case's state reaches its snapshots.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow w;
        // Activated before any snapshot, so the frame's Active state is the same in both trees and
        // no event for it comes from the change.
        w.window().SetActive(true);
        if (c.setup) c.setup(w);
        // Taken after setup, so the events setup itself causes are not in the diff.
        const TAccessibleTree before = TAccessibleTree::Build(*w.form);
        c.change(w);
        const TAccessibleTree after = TAccessibleTree::Build(*w.form);
        const std::vector<TAccessibleEvent> events = DiffAccessibleTrees(before, after);
        // Order is not checked: an expected event passes if any raised event matches it.
        for (const Expected& x : c.raised) {
            bool found = false;
            for (const TAccessibleEvent& e : events) found = found || Matches(e, x, w);
            EXPECT_TRUE(found) << "missing event of kind " << int(x.kind) << "; raised:\n" << Describe(events);
        }
        // Every raised event is tested against each unwanted one, so a single match fails the
        // case.
        for (const Expected& x : c.notRaised)
            for (const TAccessibleEvent& e : events)
                EXPECT_FALSE(Matches(e, x, w)) << "unwanted event of kind " << int(x.kind) << "; raised:\n"
                                              << Describe(events);
    }
}

// Indices of Child* events are those a listener holding the old list can
// apply one by one: removals from the back first, then additions.
TEST(AccessibleEventsTest, ChildIndicesApplyInOrder) {
    // Two hides and a show in one change give one parent both removals and additions to replay.
    MainWindow w;
    const TAccessibleTree before = TAccessibleTree::Build(*w.form);
    w.form->btn3->SetVisible(false);
    w.form->chk1->SetVisible(false);
    w.bar().lblTip->SetVisible(true);
    const TAccessibleTree after = TAccessibleTree::Build(*w.form);
    for (const TAccessibleNode& parent : before.Nodes()) {
        const int ai = after.Find(parent.id);
        // A parent missing from the after tree has no list to compare with and is skipped.
        if (ai < 0) continue;
        std::vector<const TFmxObject*> list;
        for (int c : parent.children) list.push_back(before.Nodes()[static_cast<size_t>(c)].id);
        // Events for this parent are applied in the order the diff gives them; e.g. old list [a,
        // b, c] with b removed at index 1 becomes [a, c], and an addition of d at index 2 then
        // gives [a, c, d].
        for (const TAccessibleEvent& e : DiffAccessibleTrees(before, after)) {
            if (e.id != parent.id) continue;
            if (e.kind == Kind::ChildRemoved) {
                // A removal must point inside the list as it stands now and name the child found
                // there.
                ASSERT_LT(e.index, int(list.size()));
                EXPECT_EQ(list[static_cast<size_t>(e.index)], e.child);
                list.erase(list.begin() + e.index);
            } else if (e.kind == Kind::ChildAdded) {
                // An addition may be at the list's end, hence at most its size.
                ASSERT_LE(e.index, int(list.size()));
                list.insert(list.begin() + e.index, e.child);
            }
        }
        // After replay, the list must equal the after tree's children of the same node, in reading
        // order.
        std::vector<const TFmxObject*> expected;
        for (int c : after.Nodes()[static_cast<size_t>(ai)].children) expected.push_back(after.Nodes()[static_cast<size_t>(c)].id);
        EXPECT_EQ(list, expected);
    }
}

}  // namespace
}  // namespace vostrel
