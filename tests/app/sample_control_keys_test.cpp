// The main window's sample controls driven from the keyboard: each row
// focuses one control, presses keys as a display sends them (down, text,
// up) and reads what changed. A key a control uses is taken, and the text
// it would have typed reaches nobody; a key it does not use passes on.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gui/controls/buttons.h"
#include "gui/controls/list_box.h"
#include "gui/controls/panels.h"
#include "gui/controls/range_controls.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

constexpr TShiftState None = TShiftState::None, Shift = TShiftState::ssShift, Ctrl = TShiftState::ssCtrl;

struct Press {
    TKeyCode key;
    TShiftState shift = None;
    const char* text = "";  // what the key types, sent between down and up
};
const Press Space{vkSpace, None, " "}, Enter{vkReturn}, Tab{vkTab};
const Press Left{vkLeft}, Right{vkRight}, Up{vkUp}, Down{vkDown};
const Press PageUp{vkPrior}, PageDown{vkNext}, Home{vkHome}, End{vkEnd};

// Counts what the control under test raised, and the text the form saw
// typed (its OnKeyDown sees every key first, typed characters included).
struct Counters : TObject {
    int clicks = 0, changes = 0, typed = 0;
    void Clicked(TObject*) { ++clicks; }
    void Changed(TObject*) { ++changes; }
    void FormKey(TObject*, TKeyCode& key, char32_t& keyChar, TShiftState) {
        if (key == vkNone && keyChar != 0) ++typed;
    }
};

struct Row {
    const char* name;
    const char* control;
    std::function<void(TfrmMain&, TControl&)> setup;  // after the control took the focus
    std::vector<Press> keys;
    const char* expected;  // Describe() of `watch` afterwards
    const char* watch = nullptr;  // another control to read (default: the one pressed)
};

std::string Describe(TControl& c, const Counters& n, int taken, const TfrmMain& form) {
    std::ostringstream out;
    if (auto* e = dynamic_cast<TExpander*>(&c)) out << "expanded=" << e->IsExpanded() << " ";
    if (auto* p = dynamic_cast<TPressableControl*>(&c)) {
        if (!dynamic_cast<TButton*>(p)) out << "checked=" << p->IsChecked() << " ";
        out << "clicks=" << n.clicks << " ";
    }
    if (auto* r = dynamic_cast<TRangeControl*>(&c)) out << "value=" << r->Value() << " changes=" << n.changes << " ";
    if (auto* l = dynamic_cast<TListBox*>(&c)) out << "index=" << l->ItemIndex() << " ";
    out << "taken=" << taken << " typed=" << n.typed << " focus=" << (form.Focused() ? form.Focused()->Name() : "-");
    return out.str();
}

void Items(TfrmMain&, TControl& c) {
    auto& list = static_cast<TListBox&>(c);
    for (const char* item : {"one", "two", "three"}) list.AddItem(item);
}
void Disable(TfrmMain&, TControl& c) { c.SetEnabled(false); }
void Vertical(TfrmMain&, TControl& c) {
    static_cast<TRangeControl&>(c).SetOrientation(TOrientation::Vertical);
    static_cast<TRangeControl&>(c).SetValue(50);
}
void AtMiddle(TfrmMain&, TControl& c) { static_cast<TRangeControl&>(c).SetValue(50); }

// A radio button of another group after the two samples in their parent.
void OtherGroupAfter(TfrmMain& form, TControl& c) {
    auto* other = new TRadioButton(&form);
    other->SetName("other");
    other->SetGroupName("elsewhere");
    other->SetIsChecked(true);
    other->SetParent(c.Parent());
}

const std::vector<Row> kRows = {
    // Buttons: one click per press, through Click, and no space typed.
    {"button Space", "btn3", nullptr, {Space}, "clicks=1 taken=1 typed=0 focus=btn3"},
    {"button Enter", "btn2", nullptr, {Enter}, "clicks=1 taken=1 typed=0 focus=btn2"},
    {"button Ctrl+Space passes", "btn4", nullptr, {{vkSpace, Ctrl}}, "clicks=0 taken=0 typed=0 focus=btn4"},
    {"button letter passes", "btn5", nullptr, {{'A', None, "a"}}, "clicks=0 taken=0 typed=1 focus=btn5"},
    {"button Tab moves on", "btn3", nullptr, {Tab}, "clicks=0 taken=1 typed=0 focus=btn1"},
    {"disabled button", "btn3", Disable, {Space, Enter}, "clicks=0 taken=0 typed=1 focus=btn3"},
    // Check boxes and switches toggle as a click does.
    {"check box Space", "chk1", nullptr, {Space}, "checked=1 clicks=1 taken=1 typed=0 focus=chk1"},
    {"check box Space twice", "chk2", nullptr, {Space, Space}, "checked=0 clicks=2 taken=2 typed=0 focus=chk2"},
    {"check box Enter passes", "chk1", nullptr, {Enter}, "checked=0 clicks=0 taken=0 typed=0 focus=chk1"},
    {"disabled check box", "chk1", Disable, {Space}, "checked=0 clicks=0 taken=0 typed=1 focus=chk1"},
    {"switch Space", "swtch1", nullptr, {Space}, "checked=1 clicks=1 taken=1 typed=0 focus=swtch1"},
    // Radio buttons: Space selects, arrows move the choice and the focus,
    // selecting the next one as a click would (its OnClick counts).
    {"radio Space", "RadioButton1", nullptr, {Space}, "checked=1 clicks=1 taken=1 typed=0 focus=RadioButton1"},
    {"radio Right", "RadioButton1", nullptr, {Right}, "checked=1 clicks=1 taken=1 typed=0 focus=RadioButton2",
     "RadioButton2"},
    {"radio Down wraps", "RadioButton2", nullptr, {Down}, "checked=1 clicks=1 taken=1 typed=0 focus=RadioButton1",
     "RadioButton1"},
    {"radio Up wraps", "RadioButton1", nullptr, {Up}, "checked=1 clicks=1 taken=1 typed=0 focus=RadioButton2",
     "RadioButton2"},
    {"radio moves leave the one left", "RadioButton1", nullptr, {Space, Right},
     "checked=0 clicks=1 taken=2 typed=0 focus=RadioButton2"},
    {"radio of another group is skipped", "RadioButton2", OtherGroupAfter, {Right},
     "checked=1 clicks=1 taken=1 typed=0 focus=RadioButton1", "RadioButton1"},
    {"radio of another group stays checked", "RadioButton2", OtherGroupAfter, {Right},
     "checked=1 clicks=0 taken=1 typed=0 focus=RadioButton1", "other"},
    // The expander.
    {"expander Space", "Expander1", nullptr, {Space}, "expanded=0 taken=1 typed=0 focus=Expander1"},
    {"expander Enter twice", "Expander1", nullptr, {Enter, Enter}, "expanded=1 taken=2 typed=0 focus=Expander1"},
    // Bars. The scroll bar's SmallChange is 0 (a hundredth of 0..100 then),
    // its viewport 10 (its page, and the end is 90); the track bar steps 1
    // and pages by a tenth.
    {"scroll bar Right, SmallChange 0", "ScrollBar1", nullptr, {Right, Right}, "value=2 changes=2 taken=2 typed=0 focus=ScrollBar1"},
    {"scroll bar Up raises", "ScrollBar1", nullptr, {Up}, "value=1 changes=1 taken=1 typed=0 focus=ScrollBar1"},
    {"scroll bar Page Up", "ScrollBar1", nullptr, {PageUp, PageUp}, "value=20 changes=2 taken=2 typed=0 focus=ScrollBar1"},
    {"scroll bar End", "ScrollBar1", nullptr, {End}, "value=90 changes=1 taken=1 typed=0 focus=ScrollBar1"},
    {"scroll bar at its end", "ScrollBar1", nullptr, {End, Right, PageUp}, "value=90 changes=1 taken=3 typed=0 focus=ScrollBar1"},
    {"scroll bar at its start", "ScrollBar1", nullptr, {Left, Down, PageDown, Home}, "value=0 changes=0 taken=4 typed=0 focus=ScrollBar1"},
    {"track bar Left", "trckbr1", AtMiddle, {Left, Down}, "value=48 changes=2 taken=2 typed=0 focus=trckbr1"},
    {"track bar Page Down, Home", "trckbr1", AtMiddle, {PageDown, Home}, "value=0 changes=2 taken=2 typed=0 focus=trckbr1"},
    {"vertical track bar", "trckbr1", Vertical, {Up, Up, PageDown}, "value=58 changes=3 taken=3 typed=0 focus=trckbr1"},
    {"bar Ctrl+Right passes", "trckbr1", nullptr, {{vkRight, Ctrl}}, "value=0 changes=0 taken=0 typed=0 focus=trckbr1"},
    {"disabled bar", "ScrollBar1", Disable, {End}, "value=0 changes=0 taken=0 typed=0 focus=ScrollBar1"},
    // The list box.
    {"list Down from none", "lb1", Items, {Down}, "index=0 taken=1 typed=0 focus=lb1"},
    {"list Up from none", "lb1", Items, {Up}, "index=0 taken=1 typed=0 focus=lb1"},
    {"list stops at the last", "lb1", Items, {Down, Down, Down, Down, Down}, "index=2 taken=5 typed=0 focus=lb1"},
    {"list End, Up", "lb1", Items, {End, Up}, "index=1 taken=2 typed=0 focus=lb1"},
    {"list Home", "lb1", Items, {End, Home, Up}, "index=0 taken=3 typed=0 focus=lb1"},
    {"empty list passes", "lb1", nullptr, {Down}, "index=-1 taken=0 typed=0 focus=lb1"},
};

class SampleControlKeys : public ::testing::TestWithParam<Row> {};

TEST_P(SampleControlKeys, LeaveTheExpectedState) {
    const Row& row = GetParam();
    MainWindow w;
    Counters counters;
    w.form->OnKeyDown = TKeyEvent(&counters, &Counters::FormKey);
    auto* control = dynamic_cast<TStyledControl*>(w.form->FindComponentDeep(row.control));
    ASSERT_NE(control, nullptr) << row.control;
    ASSERT_TRUE(control->SetFocus()) << row.control;
    if (row.setup) row.setup(*w.form, *control);
    auto* watched = dynamic_cast<TControl*>(w.form->FindComponentDeep(row.watch ? row.watch : row.control));
    ASSERT_NE(watched, nullptr);
    watched->OnClick = TNotifyEvent(&counters, &Counters::Clicked);
    if (auto* range = dynamic_cast<TRangeControl*>(watched)) range->OnChange = TNotifyEvent(&counters, &Counters::Changed);
    int taken = 0;
    for (const Press& p : row.keys) {
        taken += w.window().KeyDown(p.key, p.shift) ? 1 : 0;
        if (*p.text) w.window().TextInput(p.text, p.shift);
        w.window().KeyUp(p.key, p.shift);
    }
    EXPECT_EQ(Describe(*watched, counters, taken, *w.form), row.expected);
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, SampleControlKeys, ::testing::ValuesIn(kRows), RowName);

}  // namespace
