// Which controls a window shows in popups past its edges, and damage there.
#include <gtest/gtest.h>

#include "gui/controls/shapes.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/form/popup_areas.h"
#include "gui/platform/offscreen/offscreen_platform.h"

using namespace vostrel;

namespace {

// A 200 x 100 window with a panel hanging from a bar, and a cascade in the
// panel; both may lie past the window's edges.
struct PanelWindow {
    TOffscreenPlatform platform{800, 600};
    TApplication app{platform};
    TForm* form = new TForm(&app);
    TRectangle* bar = new TRectangle(form);
    TRectangle* panel = new TRectangle(form);
    TRectangle* cascade = new TRectangle(form);
    PanelWindow() {
        form->SetClientSize(200, 100);
        bar->SetParent(form);
        bar->SetBounds(0, 0, 200, 30);
        panel->SetParent(bar);
        panel->SetBeyondWindow(true);
        cascade->SetParent(panel);
        cascade->SetBeyondWindow(true);
        cascade->SetBounds(100, 0, 50, 20);
        form->Show();
    }
};

TEST(PopupAreas, OnlyWhatDoesNotFitAndWhatHangsInAPopup) {
    struct Case {
        const char* what;
        TRectF panel;
        bool cascadeShown;
        std::vector<TPopupArea> expected;  // controls filled in below: 1 panel, 2 cascade
    };
    const std::vector<Case> cases = {
        {"panel and cascade inside", TRectF::FromSize(10, 30, 80, 40), true, {}},
        {"panel past the bottom", TRectF::FromSize(10, 30, 80, 90), false, {{{10, 30, 90, 120}, nullptr, -1}}},
        // The cascade fits in the window, but its parent is in a popup.
        {"cascade of a panel in a popup", TRectF::FromSize(10, 30, 80, 90), true,
         {{{10, 30, 90, 120}, nullptr, -1}, {{110, 30, 160, 50}, nullptr, 0}}},
        {"only the cascade past the right edge", TRectF::FromSize(60, 30, 80, 40), true,
         {{{160, 30, 210, 50}, nullptr, -1}}},
        // Fractions widen to whole pixels.
        {"past the left edge, at fractions", TRectF{-5.5f, 30, 20.25f, 40}, false, {{{-6, 30, 21, 40}, nullptr, -1}}},
    };
    for (const Case& c : cases) {
        PanelWindow w;
        w.panel->SetBounds(c.panel.Left, c.panel.Top, c.panel.Width(), c.panel.Height());
        w.cascade->SetVisible(c.cascadeShown);
        std::vector<TPopupArea> expected = c.expected;
        for (TPopupArea& a : expected) a.Control = a.Parent == 0 || a.Rect.Width() == 50 ? w.cascade : w.panel;
        EXPECT_EQ(PopupAreas(*w.form), expected) << c.what;
        // A hidden panel takes its cascade with it; a control not marked
        // stays in the window, cut at its edge.
        w.panel->SetVisible(false);
        EXPECT_TRUE(PopupAreas(*w.form).empty()) << c.what;
        w.panel->SetVisible(true);
        w.panel->SetBeyondWindow(false);
        w.cascade->SetBeyondWindow(false);
        EXPECT_TRUE(PopupAreas(*w.form).empty()) << c.what;
    }
}

TEST(PopupAreas, RoomAndDamageReachPastTheEdgesOnlyWhereTheWindowShowsPopups) {
    for (const bool popups : {false, true}) {
        PanelWindow w;
        w.platform.SetShowsPopups(popups);
        auto& window = static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*w.form));
        window.PlaceAt({300, 200});
        const TRectF screen{-300, -200, 500, 400};
        EXPECT_EQ(w.form->PopupRoom(), popups ? screen : TRectF(0, 0, 200, 100)) << popups;
        TFormDriver::TakeDamage(*w.form);
        w.form->InvalidateRect({150, 50, 400, 700});
        EXPECT_EQ(TFormDriver::TakeDamage(*w.form), popups ? TRectF(150, 50, 400, 400) : TRectF(150, 50, 200, 100))
            << popups;
    }
}

}  // namespace
