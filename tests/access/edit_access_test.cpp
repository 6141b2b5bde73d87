// The text field as an assistive technology reads and edits it: selection
// set by offsets, snapped to whole characters; an edit made as the user
// makes one (one line, OnChange raised, the caret after it).
#include <gtest/gtest.h>

#include "gui/controls/edit.h"

namespace vostrel {
namespace {

class TChangeCounter : public TComponent {
public:
    TChangeCounter() : TComponent(nullptr) {}
    void Changed(TObject*) { ++count; }
    int count = 0;
};

TEST(EditAccessTest, SelectionAndEditsKeepWholeCharacters) {
    TEdit edit(nullptr);
    TChangeCounter counter;
    edit.OnChange = TNotifyEvent(&counter, &TChangeCounter::Changed);
    edit.SetText("ab中文cd");  // 中 at bytes 2..4, 文 at 5..7

    edit.SetSelection(3, 6);  // both inside a character: back to its start
    EXPECT_EQ(edit.SelStart(), 2u);
    EXPECT_EQ(edit.SelLength(), 3u);
    EXPECT_EQ(edit.CaretPosition(), 5u);
    edit.SetSelection(100, 0);
    EXPECT_EQ(edit.SelStart(), 0u);
    EXPECT_EQ(edit.SelLength(), edit.Text().size());
    EXPECT_EQ(counter.count, 0);

    edit.ReplaceRange(2, 3, "x\ny");
    EXPECT_EQ(edit.Text(), "abx y文cd");
    EXPECT_EQ(edit.CaretPosition(), 5u);
    EXPECT_EQ(edit.SelLength(), 0u);
    EXPECT_EQ(counter.count, 1);
    edit.ReplaceRange(edit.Text().size(), 0, "!");
    EXPECT_EQ(edit.Text(), "abx y文cd!");
    EXPECT_EQ(counter.count, 2);
}

}  // namespace
}  // namespace vostrel
