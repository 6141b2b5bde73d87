// A click in a list box picks the row drawn under the pointer.
#include <gtest/gtest.h>

#include "gui/controls/list_box.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"

using namespace vostrel;

namespace {

TEST(ListBoxClick, PicksTheRowDrawnUnderThePointer) {
    // Rows are drawn below a one-pixel frame: with 20-pixel rows, row 0
    // covers local y 1..21, row 1 21..41, row 2 41..61.
    struct Case {
        float y;
        int expected;  // -1: the click picks nothing
    };
    const Case cases[] = {
        {0.5f, -1},   // the frame above the first row
        {1.5f, 0},    // the first row's top line
        {20.5f, 0},   // its bottom line, one frame pixel below 20
        {21.5f, 1},   // the next row's top line
        {60.5f, 2},   // the last row's bottom line
        {61.5f, -1},  // the empty field below the rows
    };
    for (const Case& c : cases) {
        TOffscreenPlatform platform;
        TApplication app{platform};
        TForm* form = new TForm(&app);
        form->SetClientSize(200, 200);
        auto* list = new TListBox(form);
        list->SetParent(form);
        list->SetBounds(10, 10, 100, 100);
        list->SetItemHeight(20);
        for (const char* item : {"one", "two", "three"}) list->AddItem(item);
        form->Show();
        TFormDriver::MouseDown(*form, TMouseButton::mbLeft, 50, 10 + c.y, TShiftState::None);
        TFormDriver::MouseUp(*form, TMouseButton::mbLeft, 50, 10 + c.y, TShiftState::None);
        EXPECT_EQ(list->ItemIndex(), c.expected) << "at local y " << c.y;
    }
}

}  // namespace
