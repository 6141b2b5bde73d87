// The main window's label and repaint commands.
#include <gtest/gtest.h>

#include "gui/form/internal/form_internal.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// Each sequence gets a fresh window; btn4 sets ten spaces before 退出 at scale 0.5, btn5 sets scale
// 4 and leaves the text.
TEST(LabelCommands, TextAndScaleFollowTheClicks) {
    struct Step {
        const char* button;
        const char* text;
        float scale;
    };
    const std::string ten(10, ' ');
    const std::vector<std::vector<Step>> sequences = {
        {{"btn4", "退出", 0.5f}, {"btn4", "退出", 0.5f}},
        {{"btn4", "退出", 0.5f}, {"btn5", "退出", 4}, {"btn4", "退出", 0.5f}},
        {{"btn5", nullptr, 4}, {"btn5", nullptr, 4}},
    };
    for (const auto& seq : sequences) {
        MainWindow w;
        w.form->SetClientSize(1920, 1080);  // the buttons lie outside 860 × 385
        Pointer p = w.pointer();
        for (const Step& s : seq) {
            SCOPED_TRACE(s.button);
            p.ClickOn(dynamic_cast<TControl*>(w.form->FindComponent(s.button)));
            p.Wait(1000);  // keep clicks apart: no double-clicks
            // A null text means the label keeps its starting text, eight spaces before 退出.
            EXPECT_EQ(w.form->lbl1->Text(), s.text ? ten + s.text : "        退出");
            EXPECT_EQ(w.form->lbl1->Scale().Point(), (TPointF{s.scale, s.scale}));
        }
    }
}

// Leading and trailing tabs, spaces and newline are all stripped before the ten spaces are added,
// so repeated clicks never grow the padding.
TEST(LabelCommands, Btn4TrimsEveryControlCharacterBeforePadding) {
    MainWindow w;
    w.form->lbl1->SetText("\t  退出 \n");
    w.form->btn4Click(w.form->btn4);
    EXPECT_EQ(w.form->lbl1->Text(), std::string(10, ' ') + "退出");
}

TEST(RepaintCommand, RepaintsTheWholeWindowThroughItsFirstChild) {
    MainWindow w;
    // Taken first to clear the damage left from startup, so the later call sees only what btn3
    // caused.
    TFormDriver::TakeDamage(*w.form);
    const int before = w.WholeWindowRepaints();
    w.form->btn3Click(w.form->btn3);
    EXPECT_EQ(w.WholeWindowRepaints() - before, 1);
    // The damage is the whole 860 × 385 client area, the window's default size.
    EXPECT_EQ(TFormDriver::TakeDamage(*w.form), (TRectF{0, 0, 860, 385}));
}

}  // namespace
