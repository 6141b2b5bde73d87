// What an assistive technology's "click" and "set value" do: the same as
// the pointer, through the same handlers. Each case is done once with the
// pointer and once through AccessibleClick on a second window, and the two
// windows must then read the same (what is open, shown, checked), besides
// the effect the case names. The pointer's own state is left alone.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include "gui/access/accessible_tree.h"
#include "tests/support/app_fixture.h"

namespace vostrel {
namespace {

using S = TAccessibleState;

// Names and the states a click changes, in reading order; not the pointer's
// hover (the bar's highlight follows the pointer, which a click by an
// assistive technology does not move).
std::string Reading(const TForm& form) {
    const TAccessibleTree t = TAccessibleTree::Build(form);
    std::ostringstream out;
    for (const TAccessibleNode& n : t.Nodes())
        out << n.name << ' ' << FlagBits(n.states & (S::Showing | S::Visible | S::Expanded | S::Checked)) << '\n';
    return out.str();
}

struct Case {
    const char* what;
    std::function<void(MainWindow&)> setup;
    std::function<TControl*(MainWindow&)> target;
    std::function<void(MainWindow&)> check;
};

void OpenFile(MainWindow& w) { w.pointer().ClickOn(w.bar().lblFile); }

bool Expanded(MainWindow& w, const TControl* c) {
    const TAccessibleTree t = TAccessibleTree::Build(*w.form);
    return Has(t.Nodes()[static_cast<size_t>(t.Find(c))].states, S::Expanded);
}

TEST(AccessibleClickTest, DoesWhatThePointerDoes) {
    const std::vector<Case> cases = {
        {"文件 opens its menu", nullptr, [](MainWindow& w) -> TControl* { return w.bar().lblFile; },
         [](MainWindow& w) {
             EXPECT_TRUE(Expanded(w, w.bar().lblFile));
             EXPECT_TRUE(w.bar().rect_ITEM_FileSave->Shown());
         }},
        {"保存 closes the open menu", OpenFile, [](MainWindow& w) -> TControl* { return w.bar().rect_ITEM_FileSave; },
         [](MainWindow& w) {
             EXPECT_FALSE(Expanded(w, w.bar().lblFile));
             EXPECT_FALSE(w.bar().rect_ITEM_FileSave->Shown());
         }},
        {"a check box is ticked", nullptr, [](MainWindow& w) -> TControl* { return w.form->chk1; },
         [](MainWindow& w) { EXPECT_TRUE(w.form->chk1->IsChecked()); }},
        {"关闭 closes the window", nullptr, [](MainWindow& w) -> TControl* { return w.bar().lblCloseBtn; },
         [](MainWindow& w) {
             EXPECT_FALSE(w.form->Visible());
             EXPECT_TRUE(w.app->Terminated());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow byPointer, byClick;
        if (c.setup) {
            c.setup(byPointer);
            c.setup(byClick);
        }
        byPointer.pointer().ClickOn(c.target(byPointer));
        TControl* target = c.target(byClick);
        const TControl* hovered = byClick.form->Hovered();
        ASSERT_TRUE(target->HasAccessibleClick());
        target->AccessibleClick();
        c.check(byPointer);
        c.check(byClick);
        EXPECT_EQ(Reading(*byClick.form), Reading(*byPointer.form));
        EXPECT_EQ(byClick.form->Hovered(), hovered);
    }
}

// An expander's click is on its header (the middle of the whole control
// may lie on its content, where a press does nothing): it folds and
// unfolds as a press on the header does.
TEST(AccessibleClickTest, ExpanderFoldsAsAPressOnItsHeader) {
    MainWindow byPointer, byClick;
    TExpander& pointed = *byPointer.form->Expander1;
    TExpander& clicked = *byClick.form->Expander1;
    // With content below the header, whose middle is then far from it.
    pointed.SetContentHeight(100);
    clicked.SetContentHeight(100);
    const bool was = clicked.IsExpanded();
    ASSERT_TRUE(was);
    const TRectF header = pointed.AbsoluteRect();
    Pointer pointer = byPointer.pointer();
    pointer.MoveTo(TPointF{(header.Left + header.Right) / 2, header.Top + TExpander::HeaderHeight / 2});
    pointer.Click();
    clicked.AccessibleClick();
    EXPECT_EQ(pointed.IsExpanded(), !was);
    EXPECT_EQ(clicked.IsExpanded(), !was);
    EXPECT_EQ(Has(clicked.AccessibleStates(), S::Expanded), !was);
}

// Counts a control's changes, as a program's OnChange handler would see them.
class TChangeCounter : public TComponent {
public:
    TChangeCounter() : TComponent(nullptr) {}
    void Changed(TObject*) { ++count; }
    int count = 0;
};

// Setting the track bar's value goes through SetValue, as a drag does:
// clamped to the range, and the program's OnChange hears it.
TEST(AccessibleClickTest, SetValueMovesTheTrackBarAsADragDoes) {
    MainWindow w;
    TTrackBar& bar = *w.form->trckbr1;
    TChangeCounter counter;
    bar.OnChange = TNotifyEvent(&counter, &TChangeCounter::Changed);
    const double middle = (bar.Min() + bar.Max()) / 2;
    ASSERT_TRUE(bar.SetAccessibleValue(middle));
    EXPECT_EQ(bar.Value(), middle);
    EXPECT_EQ(counter.count, 1);
    ASSERT_TRUE(bar.SetAccessibleValue(bar.Max() + 1000));
    EXPECT_EQ(bar.Value(), bar.Max());
    EXPECT_EQ(counter.count, 2);
    TAccessibleValue v;
    ASSERT_TRUE(bar.AccessibleValue(v));
    EXPECT_EQ(v.current, bar.Max());
    // A progress bar takes a value as well, clamped to its range.
    TProgressBar& progress = *w.form->pb1;
    ASSERT_TRUE(progress.SetAccessibleValue(10));
    EXPECT_EQ(progress.Value(), 10);
    ASSERT_TRUE(progress.SetAccessibleValue(progress.Max() + 5));
    EXPECT_EQ(progress.Value(), progress.Max());
}

}  // namespace
}  // namespace vostrel
