// The one-line text field from the keyboard: typing, the caret and the
// selection over UTF-8 text, the clipboard (the offscreen platform's, in
// memory), scrolling long text and a click placing the caret.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "gui/controls/edit.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "gui/styles/theme.h"

using namespace vostrel;

namespace {

constexpr TShiftState None = TShiftState::None, Shift = TShiftState::ssShift, Ctrl = TShiftState::ssCtrl;

// A key as a display sends it, or (key 0) text typed with no key behind it.
struct Step {
    TKeyCode key;
    TShiftState shift = None;
    std::string text = "";
};
Step Type(std::string text) { return {vkNone, None, std::move(text)}; }
const Step Left{vkLeft}, Right{vkRight}, Home{vkHome}, End{vkEnd}, Back{vkBack}, Del{vkDelete};
const Step ShiftLeft{vkLeft, Shift}, ShiftRight{vkRight, Shift}, ShiftHome{vkHome, Shift}, ShiftEnd{vkEnd, Shift};
const Step SelectAll{vkA, Ctrl}, Copy{vkC, Ctrl}, Cut{vkX, Ctrl}, Paste{vkV, Ctrl};

struct Counter : TObject {
    int changes = 0;
    void Changed(TObject*) { ++changes; }
};

struct EditWindow {
    TOffscreenPlatform platform;
    TApplication app{platform};
    TForm* form = new TForm(&app);
    TEdit* edit = new TEdit(form);
    TEdit* next = new TEdit(form);
    Counter counter;
    EditWindow() {
        form->SetClientSize(300, 100);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 200, 22);
        next->SetParent(form);
        next->SetBounds(10, 40, 200, 22);
        edit->OnChange = TNotifyEvent(&counter, &Counter::Changed);
        form->Show();
        edit->SetFocus();
    }
    TOffscreenWindow& window() { return static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form)); }
    void Run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (s.key == vkNone) {
                window().TextInput(s.text, s.shift);
                continue;
            }
            window().KeyPress(s.key, s.shift, s.text);
        }
    }
};

struct EditRow {
    const char* name;
    std::string start;  // the text set before the keys (caret at its end)
    std::vector<Step> steps;
    std::string text;
    size_t caret, selStart, selLength;
    int changes;
};

// 日, 本 and 語 are three bytes each.
const std::vector<EditRow> kEditRows = {
    {"typing, a change per character", "", {Type("ab"), Type("c")}, "abc", 3, 3, 0, 3},
    {"typing at the caret", "ac", {Left, Type("b")}, "abc", 2, 2, 0, 1},
    {"letter and space keys type their text", "", {{'A', None, "a"}, {vkSpace, None, " "}}, "a ", 2, 2, 0, 2},
    {"control characters are not typed", "a", {Type("\x01"), Type("\x7f"), Type("\t")}, "a", 1, 1, 0, 0},
    {"Backspace", "abc", {Left, Back}, "ac", 1, 1, 0, 1},
    {"Backspace at the start", "abc", {Home, Back}, "abc", 0, 0, 0, 0},
    {"Delete", "abc", {Home, Del}, "bc", 0, 0, 0, 1},
    {"Delete at the end", "abc", {Del}, "abc", 3, 3, 0, 0},
    {"Home, End", "abc", {Home, Right, End}, "abc", 3, 3, 0, 0},
    {"Right stops at the end", "ab", {Right, Right}, "ab", 2, 2, 0, 0},
    {"Shift+Left selects", "abc", {ShiftLeft, ShiftLeft}, "abc", 1, 1, 2, 0},
    {"Shift+Home, then Shift+Right shrinks", "abc", {ShiftHome, ShiftRight}, "abc", 1, 1, 2, 0},
    {"Left drops a selection at its start", "abcd", {ShiftLeft, ShiftLeft, Left}, "abcd", 2, 2, 0, 0},
    {"Right drops a selection at its end", "abcd", {Home, ShiftRight, ShiftRight, Right}, "abcd", 2, 2, 0, 0},
    {"typing replaces the selection", "abcd", {Home, ShiftRight, ShiftRight, Type("x")}, "xcd", 1, 1, 0, 1},
    {"Backspace deletes the selection", "abcd", {ShiftHome, Back}, "", 0, 0, 0, 1},
    {"Delete deletes the selection", "abcd", {Home, ShiftEnd, Del}, "", 0, 0, 0, 1},
    {"Ctrl+A selects all", "abc", {Home, SelectAll}, "abc", 3, 0, 3, 0},
    {"Ctrl+A, typing", "abc", {SelectAll, Type("z")}, "z", 1, 1, 0, 1},
    {"CJK typed", "", {Type("日本"), Type("語")}, "日本語", 9, 9, 0, 3},
    {"CJK Left steps a character", "日本語", {Left, Left}, "日本語", 3, 3, 0, 0},
    {"CJK Backspace", "日本語", {Left, Back}, "日語", 3, 3, 0, 1},
    {"CJK Delete", "日本語", {Home, Del}, "本語", 0, 0, 0, 1},
    {"CJK Shift+Left selects whole characters", "a日本", {ShiftLeft, ShiftLeft}, "a日本", 1, 1, 6, 0},
    {"CJK between ASCII", "ab", {Left, Type("日"), Left, Right, Right}, "a日b", 5, 5, 0, 1},
    {"emoji (four bytes)", "a😀b", {Left, Back}, "ab", 1, 1, 0, 1},
    {"Alt+Left passes", "ab", {{vkLeft, TShiftState::ssAlt}}, "ab", 2, 2, 0, 0},
};

class EditKeys : public ::testing::TestWithParam<EditRow> {};

TEST_P(EditKeys, LeaveTextCaretAndSelection) {
    const EditRow& row = GetParam();
    EditWindow w;
    w.edit->SetText(row.start);
    w.Run(row.steps);
    EXPECT_EQ(w.edit->Text(), row.text);
    EXPECT_EQ(w.edit->CaretPosition(), row.caret);
    EXPECT_EQ(w.edit->SelStart(), row.selStart);
    EXPECT_EQ(w.edit->SelLength(), row.selLength);
    EXPECT_EQ(w.counter.changes, row.changes);
    EXPECT_EQ(w.form->Focused(), w.edit);
}

std::string EditRowName(const ::testing::TestParamInfo<EditRow>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, EditKeys, ::testing::ValuesIn(kEditRows), EditRowName);

TEST(EditClipboard, CopyCutAndPasteGoThroughThePlatformsClipboard) {
    EditWindow w;
    IClipboard& clipboard = w.platform.Clipboard();
    w.edit->SetText("日本語 text");
    w.Run({Home, ShiftRight, ShiftRight, Copy});
    EXPECT_EQ(clipboard.Text(), "日本");
    EXPECT_EQ(w.edit->Text(), "日本語 text");

    w.Run({End, ShiftLeft, ShiftLeft, ShiftLeft, ShiftLeft, Cut});
    EXPECT_EQ(clipboard.Text(), "text");
    EXPECT_EQ(w.edit->Text(), "日本語 ");

    w.Run({Home, Paste});
    EXPECT_EQ(w.edit->Text(), "text日本語 ");
    EXPECT_EQ(w.edit->CaretPosition(), 4u);

    // Text from elsewhere: its line breaks and tabs become spaces, and a
    // paste replaces the selection.
    clipboard.SetText("a\nb\tc\r");
    w.Run({SelectAll, Paste});
    EXPECT_EQ(w.edit->Text(), "a b c");
    EXPECT_EQ(w.counter.changes, 3);

    // Copying nothing leaves the clipboard alone; pasting nothing changes nothing.
    w.Run({End, Copy});
    EXPECT_EQ(clipboard.Text(), "a\nb\tc\r");
    clipboard.SetText("");
    w.Run({Paste});
    EXPECT_EQ(w.edit->Text(), "a b c");
    EXPECT_EQ(w.counter.changes, 3);
}

TEST(EditKeysPass, TabLeavesTheFieldAndTheShortcutsAreTaken) {
    EditWindow w;
    w.edit->SetText("ab");
    EXPECT_TRUE(w.window().KeyDown(vkV, Ctrl));
    EXPECT_TRUE(w.window().KeyDown(vkLeft));
    EXPECT_FALSE(w.window().KeyDown('Q'));  // its text comes as text input
    EXPECT_FALSE(w.window().KeyDown(vkReturn));
    w.window().KeyPress(vkTab);
    EXPECT_EQ(w.form->Focused(), w.next);
}

// A 40-pixel field: long text scrolls so that the caret stays in it.
TEST(EditScroll, TheCaretStaysInViewAndAClickPlacesIt) {
    EditWindow w;
    w.edit->SetBounds(10, 10, 48, 22);
    w.edit->SetText(std::string(40, 'm'));
    const float atEnd = w.edit->ScrollOffset();
    EXPECT_GT(atEnd, 100);
    w.Run({Home});
    EXPECT_EQ(w.edit->ScrollOffset(), 0);
    // The caret walks right: the text only scrolls once it reaches the edge.
    w.Run({Right});
    EXPECT_EQ(w.edit->ScrollOffset(), 0);
    for (int i = 0; i < 20; ++i) w.Run({Right});
    const float midway = w.edit->ScrollOffset();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, atEnd);
    // Deleting the end brings text back in from the left, leaving no gap.
    w.Run({ShiftEnd, Del});
    EXPECT_LT(w.edit->ScrollOffset(), midway + 0.01f);
    EXPECT_GT(w.edit->ScrollOffset(), 0);

    // A click at the field's left inner edge, then at its right one.
    w.Run({Home});
    w.window().PointerDown(TMouseButton::mbLeft, {14, 20}, None);
    w.window().PointerUp(TMouseButton::mbLeft, {14, 20}, None);
    EXPECT_EQ(w.edit->CaretPosition(), 0u);
    w.window().PointerDown(TMouseButton::mbLeft, {53, 20}, Shift);
    w.window().PointerUp(TMouseButton::mbLeft, {53, 20}, Shift);
    EXPECT_GT(w.edit->CaretPosition(), 2u);
    EXPECT_LT(w.edit->CaretPosition(), 10u);
    EXPECT_EQ(w.edit->SelStart(), 0u);
    EXPECT_EQ(w.edit->SelLength(), w.edit->CaretPosition());
    // Scrolled to the end, the same right edge lies near the text's end.
    w.Run({End});
    w.window().PointerDown(TMouseButton::mbLeft, {53, 20}, None);
    w.window().PointerUp(TMouseButton::mbLeft, {53, 20}, None);
    EXPECT_GT(w.edit->CaretPosition() + 4, w.edit->Text().size());
    EXPECT_EQ(w.edit->SelLength(), 0u);
}

// What the painted frame shows of the field: a steady caret only while it
// is focused, and the selection in the theme's selection colour.
TEST(EditPaint, CaretWhileFocusedAndTheSelectionTinted) {
    EditWindow w;
    w.edit->SetText("ab");
    auto pixel = [&w](int x, int y) {
        w.window().Paint(w.platform.VirtualClock().NowMicros());
        cairo_surface_t* s = w.window().Frame();
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        return *reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(s) + 4 * x) & 0xFFFFFF;
    };
    const TEditTheme& theme = w.form->Theme().Edit;
    // The caret at the start stands on the text area's left edge (the field
    // at x 10, its text 4 further in), mid-height.
    w.Run({Home});
    EXPECT_EQ(pixel(14, 21), theme.Text & 0xFFFFFF);
    w.next->SetFocus();
    EXPECT_EQ(pixel(14, 21), theme.Fill & 0xFFFFFF);

    // A row above the glyphs, inside the selection band: tinted while
    // selected and focused, plain field otherwise.
    w.edit->SetFocus();
    const uint32_t plain = pixel(18, 14);
    EXPECT_EQ(plain, theme.Fill & 0xFFFFFF);
    w.Run({SelectAll});
    const uint32_t tinted = pixel(18, 14);
    const uint32_t accent = w.form->Theme().Accent.Selection;
    EXPECT_NE(tinted, plain);
    EXPECT_GT(tinted & 0xFF, (tinted >> 16) & 0xFF) << std::hex << tinted;  // bluish, as the accent
    EXPECT_GT(accent & 0xFF, (accent >> 16) & 0xFF);
}

}  // namespace
