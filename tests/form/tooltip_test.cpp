// Tooltips on the real main window: the caption buttons' after a rest of
// the pointer, gone on a press, a key or leaving, and placed where they fit,
// past the window's edge where the window shows popups.
#include <gtest/gtest.h>

#include "gui/core/keys.h"
#include "gui/form/popup_areas.h"
#include "gui/form/tooltip.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// The tooltip shown now, found in the form's tree.
const TTooltip* ShownTooltip(TForm& form) {
    for (int i = 0; i < form.ChildrenCount(); ++i)
        if (auto* tip = dynamic_cast<const TTooltip*>(form.Children(i)); tip && tip->Visible()) return tip;
    return nullptr;
}

std::string ShownText(TForm& form) {
    const TTooltip* tip = ShownTooltip(form);
    return tip ? tip->Text() : std::string("(none)");
}

TEST(Tooltips, ShowAfterARestOnACaptionButton) {
    struct Case {
        std::optional<int> desktopDelay;
        int shownAfter;
    };
    for (const Case c : {Case{std::nullopt, 500}, Case{1200, 1200}, Case{100, 100}}) {
        MainWindow w;
        TDesktopSettings s;
        s.tooltipDelayMs = c.desktopDelay;
        w.platform.SetDesktopSettings(s);
        Pointer p = w.pointer();
        p.MoveTo(w.bar().lblCloseBtn);
        p.Wait(c.shownAfter - 1);
        EXPECT_EQ(ShownText(*w.form), "(none)") << c.shownAfter;
        p.Wait(1);
        EXPECT_EQ(ShownText(*w.form), "关闭") << c.shownAfter;
    }
}

TEST(Tooltips, EachButtonSaysWhatItDoes) {
    MainWindow w;
    Pointer p = w.pointer();
    struct Case {
        TControl* button;
        const char* text;
    };
    for (const Case c : {Case{w.bar().lblMinBtn, "最小化"}, Case{w.bar().lblMaxBtn, "最大化"},
                         Case{w.bar().lblCloseBtn, "关闭"}}) {
        p.MoveTo(c.button);
        p.Wait(500);
        EXPECT_EQ(ShownText(*w.form), c.text);
    }
    w.form->SetWindowState(TWindowState::wsMaximized);
    p.MoveTo(w.bar().lblCloseBtn);
    p.MoveTo(w.bar().lblMaxBtn);
    p.Wait(500);
    EXPECT_EQ(ShownText(*w.form), "还原");
}

TEST(Tooltips, MovesRestartTheRestAndPressKeyAndLeaveHide) {
    MainWindow w;
    Pointer p = w.pointer();
    TControl* close = w.bar().lblCloseBtn;
    const TPointF centre = Pointer::Centre(close);
    p.MoveTo(close);
    p.Wait(400);
    p.MoveTo({centre.X + 2, centre.Y});
    p.Wait(400);
    EXPECT_EQ(ShownText(*w.form), "(none)");  // the rest began again with the move
    p.Wait(100);
    EXPECT_EQ(ShownText(*w.form), "关闭");

    // Hidden by a press, and not back while the pointer stays.
    p.Press();
    EXPECT_EQ(ShownText(*w.form), "(none)");
    p.MoveTo({-1, -1});  // the press went nowhere: let it go away from the button
    p.Release();
    p.MoveTo(w.bar().lblMinBtn);
    p.Wait(500);
    EXPECT_EQ(ShownText(*w.form), "最小化");
    TFormDriver::KeyDown(*w.form, vkShift, 0, TShiftState::ssShift);
    EXPECT_EQ(ShownText(*w.form), "(none)");
    p.Wait(2000);
    EXPECT_EQ(ShownText(*w.form), "(none)");

    // Leaving the window.
    p.MoveTo(w.bar().lblMaxBtn);
    p.Wait(500);
    EXPECT_EQ(ShownText(*w.form), "最大化");
    TFormDriver::MouseLeaveWindow(*w.form);
    EXPECT_EQ(ShownText(*w.form), "(none)");
}

TEST(Tooltips, PlacedWhereTheyFitPastTheEdgeOnlyWithPopups) {
    for (bool popups : {false, true}) {
        MainWindow w;
        w.platform.SetShowsPopups(popups);
        Pointer p = w.pointer();
        TControl* close = w.bar().lblCloseBtn;
        // At the close button's right end: the tooltip cannot go right of the pointer.
        const TRectF r = close->AbsoluteRect();
        p.MoveTo({r.Right - 14, r.Top + 14});
        p.Wait(500);
        const TTooltip* tip = ShownTooltip(*w.form);
        ASSERT_TRUE(tip) << popups;
        const TRectF at = tip->AbsoluteRect();
        const float width = float(w.form->ClientWidth());
        EXPECT_GE(at.Top, r.Top + 14 + TTooltips::kBelowPointer - 0.5f);
        const auto areas = PopupAreas(*w.form);
        if (popups) {
            // The work area is the screen: the tooltip keeps its place right of the pointer, past the edge.
            EXPECT_GT(at.Right, width);
            ASSERT_EQ(areas.size(), 1u);
            EXPECT_EQ(areas[0].Control, tip);
        } else {
            EXPECT_LE(at.Right, width);
            EXPECT_GE(at.Left, 0);
            EXPECT_TRUE(areas.empty());
        }
    }
}

}  // namespace
