// What a screen reader says of controls without text of their own, of the
// expander, of what lies outside the window's sight, and of typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "app/main_form.h"
#include "gui/access/accessible_tree.h"
#include "gui/controls/edit.h"
#include "gui/controls/label.h"
#include "gui/controls/panels.h"
#include "gui/controls/range_controls.h"
#include "gui/loader/layout_loader.h"
#include "tests/support/app_fixture.h"

namespace vostrel {
namespace {

const TAccessibleNode& NodeOf(const TAccessibleTree& t, const TFmxObject* id) {
    const int i = t.Find(id);
    EXPECT_GE(i, 0);
    return t.Nodes()[static_cast<size_t>(i < 0 ? 0 : i)];
}

// Names come from the layout data: a label that names a control (linked
// before the control exists), a hint, or nothing; never a component name.
// A control's own text wins over a label's.
TEST(AccessibleNamesTest, FromALabelAHintOrNone) {
    TestApp t;
    t.resources.Add("n.layout",
                    "vostrel layout 1\nobject TForm f {\n"
                    "  object TLabel lblVolume {\n    Text = \"  音量 \"\n    FocusControl = trkVolume\n  }\n"
                    "  object TTrackBar trkVolume {\n    Position.Y = 30\n  }\n"
                    "  object TSwitch swtWifi {\n    Position.Y = 60\n    Hint = \"无线网络\"\n  }\n"
                    "  object TSwitch swtBare {\n    Position.Y = 90\n  }\n"
                    "  object TLabel lblOk {\n    Position.Y = 120\n    Text = \"确认\"\n    FocusControl = chkOk\n  }\n"
                    "  object TCheckBox chkOk {\n    Position.Y = 150\n    Text = \"同意\"\n  }\n"
                    "}\n");
    auto* form = new TForm(t.app.get());
    LoadLayout(*form, "TForm", "n.layout", t.resources);
    form->SetClientSize(400, 300);
    const TAccessibleTree tree = TAccessibleTree::Build(*form);
    struct Row { const char* control; const char* name; };
    for (const Row& r : std::vector<Row>{{"trkVolume", "音量"}, {"swtWifi", "无线网络"}, {"swtBare", ""},
                                         {"chkOk", "同意"}, {"lblVolume", "音量"}})
        EXPECT_EQ(NodeOf(tree, dynamic_cast<TFmxObject*>(form->FindComponentDeep(r.control))).name, r.name) << r.control;

    // Unlinked, or the label gone, the control falls back to nothing.
    auto* label = dynamic_cast<TLabel*>(form->FindComponentDeep("lblVolume"));
    auto* track = dynamic_cast<TControl*>(form->FindComponentDeep("trkVolume"));
    label->SetFocusControl(nullptr);
    EXPECT_EQ(track->AccessibleName(), "");
    label->SetFocusControl(track);
    delete label;
    EXPECT_EQ(track->AccessibleName(), "");
}

// The expander is a toggle: expandable always, expanded and pressed
// (checked) while open, as toolkits expose theirs.
TEST(AccessibleNamesTest, ExpanderIsAToggleThatSaysExpandedAndCollapsed) {
    MainWindow w;
    using S = TAccessibleState;
    TExpander& e = *w.form->Expander1;
    for (bool open : {true, false}) {
        e.SetIsExpanded(open);
        const TAccessibleTree tree = TAccessibleTree::Build(*w.form);
        const TAccessibleNode& n = NodeOf(tree, &e);
        EXPECT_EQ(n.role, TAccessibleRole::ToggleButton);
        EXPECT_EQ(n.states & (S::Expandable | S::Expanded | S::Checked),
                  open ? S::Expandable | S::Expanded | S::Checked : S::Expandable) << open;
    }
}

// Showing and visible follow the window's sight: a control below the
// client area has neither, and gains both (with the events) when the window
// grows to show it; a parent that clips hides what lies outside it.
TEST(AccessibleNamesTest, ShowingFollowsWhatTheWindowShows) {
    MainWindow w;
    using S = TAccessibleState;
    TControl* below = w.form->btn4;  // top at 612 in a window 385 high
    const TAccessibleTree before = TAccessibleTree::Build(*w.form);
    EXPECT_FALSE(Has(NodeOf(before, below).states, S::Showing) || Has(NodeOf(before, below).states, S::Visible));
    EXPECT_TRUE(Has(NodeOf(before, w.form->btn1).states, S::Showing | S::Visible));

    w.form->SetClientHeight(700);
    const TAccessibleTree after = TAccessibleTree::Build(*w.form);
    EXPECT_TRUE(Has(NodeOf(after, below).states, S::Showing | S::Visible));
    int turnedOn = 0;
    for (const TAccessibleEvent& e : DiffAccessibleTrees(before, after))
        if (e.id == below && e.kind == TAccessibleEvent::Kind::StateChanged && e.on) ++turnedOn;
    EXPECT_EQ(turnedOn, 2);  // showing and visible

    // Clipped by a parent: the picture inside the exit label, moved off it.
    TControl* picture = w.form->img1;
    picture->Parent()->AsControl()->SetClipChildren(true);
    picture->SetAlign(TAlignLayout::None);
    picture->Position().SetX(1000);
    const TAccessibleTree clipped = TAccessibleTree::Build(*w.form);
    EXPECT_FALSE(Has(NodeOf(clipped, picture).states, S::Showing));
}

// Typing in an entry is told as text removed and inserted, at character
// offsets, with the text itself, and the caret's moves.
TEST(AccessibleNamesTest, EntryTellsItsTextAndCaret) {
    TestApp t;
    auto* form = new TForm(t.app.get());
    form->SetClientSize(300, 100);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetText("ab中文cd");
    using K = TAccessibleEvent::Kind;
    auto step = [&](auto change) {
        const TAccessibleTree before = TAccessibleTree::Build(*form);
        change();
        std::vector<TAccessibleEvent> events;
        for (TAccessibleEvent& e : DiffAccessibleTrees(before, TAccessibleTree::Build(*form)))
            if (e.kind == K::TextInserted || e.kind == K::TextRemoved || e.kind == K::CaretMoved) events.push_back(e);
        return events;
    };
    auto expect = [](const std::vector<TAccessibleEvent>& got, std::vector<std::pair<K, std::pair<int, std::string>>> want) {
        ASSERT_EQ(got.size(), want.size()) << (got.empty() ? -1 : int(got[0].kind)) << " " << want[0].second.second;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, want[i].first) << i;
            EXPECT_EQ(got[i].index, want[i].second.first) << i;
            EXPECT_EQ(got[i].text, want[i].second.second) << i;
        }
    };
    // Typed after 文 (character 4): inserted there, the caret after it.
    expect(step([&] { edit->ReplaceRange(8, 0, "字"); }), {{K::TextInserted, {4, "字"}}, {K::CaretMoved, {5, ""}}});
    // A character replaced by one sharing its first byte (中 and 丰 both
    // start with E4): cut at whole characters, not at the common byte.
    expect(step([&] { edit->ReplaceRange(2, 3, "丰"); }),
           {{K::TextRemoved, {2, "中"}}, {K::TextInserted, {2, "丰"}}, {K::CaretMoved, {3, ""}}});
    expect(step([&] { edit->ReplaceRange(0, 2, ""); }), {{K::TextRemoved, {0, "ab"}}, {K::CaretMoved, {0, ""}}});
    // Byte 3 is where 文 starts: the caret is after one character.
    expect(step([&] { edit->SetSelection(3, 3); }), {{K::CaretMoved, {1, ""}}});
}

}  // namespace
}  // namespace vostrel
