// What the frame of the real main window does with a press (FrameHitAt):
// resize zones along the edges, drags on the title bar's free area where
// only the compositor moves windows, and what wins where they meet.
#include <gtest/gtest.h>

#include "gui/form/internal/form_internal.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

// Names in failure messages rather than bytes.
void PrintTo(TFrameHit h, std::ostream* os) {
    static const char* const names[] = {"Normal",           "Drag",         "ResizeTopLeft",
                                        "ResizeTop",        "ResizeTopRight", "ResizeRight",
                                        "ResizeBottomRight", "ResizeBottom", "ResizeBottomLeft",
                                        "ResizeLeft"};
    *os << names[int(h)];
}

namespace {

using H = TFrameHit;

struct Frame : MainWindow {
    explicit Frame(bool compositorMoves) { platform.SetCanPlaceWindows(!compositorMoves); }
    Pointer p = pointer();
};

struct Case {
    TPointF at;
    H onX11;      // the program places its window itself
    H onWayland;  // only the compositor moves it
    const char* what;
};

// The window is 860 x 385; the caption buttons are the three 32 px squares
// at the top right (close, maximise, minimise from the right).
const Case kCases[] = {
    {{400, 20}, H::Normal, H::Drag, "the title bar's free area"},
    {{400, 50}, H::Normal, H::Drag, "the free area beside the menu labels"},
    {{80, 48}, H::Normal, H::Normal, "the menu label 文件"},
    {{30, 30}, H::Normal, H::Normal, "the user picture"},
    {{844, 16}, H::Normal, H::Normal, "the close button"},
    {{400, 200}, H::Normal, H::Normal, "the client area"},
    {{4, 200}, H::Normal, H::Normal, "just inside the left edge's band"},
    {{400, 0}, H::ResizeTop, H::ResizeTop, "the top edge, over the title bar"},
    {{400, 3}, H::ResizeTop, H::ResizeTop, "the top band's last row"},
    {{400, 4}, H::Normal, H::Drag, "just below the top band"},
    {{0, 200}, H::ResizeLeft, H::ResizeLeft, "the left edge"},
    {{859, 200}, H::ResizeRight, H::ResizeRight, "the right edge"},
    {{859, 40}, H::ResizeRight, H::ResizeRight, "the right edge beside the title bar, below the close button"},
    {{400, 384}, H::ResizeBottom, H::ResizeBottom, "the bottom edge"},
    {{0, 0}, H::ResizeTopLeft, H::ResizeTopLeft, "the top-left corner"},
    {{11, 1}, H::ResizeTopLeft, H::ResizeTopLeft, "the top-left corner's reach along the top"},
    {{1, 11}, H::ResizeTopLeft, H::ResizeTopLeft, "the top-left corner's reach along the left"},
    {{12, 1}, H::ResizeTop, H::ResizeTop, "past the corner's reach"},
    {{0, 384}, H::ResizeBottomLeft, H::ResizeBottomLeft, "the bottom-left corner"},
    {{859, 384}, H::ResizeBottomRight, H::ResizeBottomRight, "the bottom-right corner"},
    {{850, 383}, H::ResizeBottomRight, H::ResizeBottomRight, "the bottom-right corner's reach along the bottom"},
    {{859, 0}, H::ResizeTopRight, H::ResizeTopRight, "the top-right corner, over the close button"},
    {{849, 3}, H::ResizeTopRight, H::ResizeTopRight, "the top-right corner's reach along the top"},
    {{856, 11}, H::ResizeTopRight, H::ResizeTopRight, "the top-right corner's reach along the right"},
    {{847, 3}, H::Normal, H::Normal, "the top band past the corner's reach: the close button keeps it"},
    {{855, 4}, H::Normal, H::Normal, "the close button inside the corner's band"},
    {{820, 1}, H::Normal, H::Normal, "the top edge over the maximise button"},
    {{-1, 200}, H::Normal, H::Normal, "outside the window"},
    {{860, 200}, H::Normal, H::Normal, "outside the window on the right"},
};

TEST(WindowFrame, PointsTable) {
    for (bool wayland : {false, true}) {
        Frame f(wayland);
        for (const Case& k : kCases) {
            SCOPED_TRACE(std::string(k.what) + (wayland ? " (Wayland)" : " (X11)"));
            EXPECT_EQ(TFormDriver::FrameHitAt(*f.form, k.at), wayland ? k.onWayland : k.onX11);
        }
    }
}

TEST(WindowFrame, MaximisedOrFramedWindowsHaveNoResizeZonesButStillDrag) {
    for (bool maximise : {true, false}) {
        Frame f(true);
        if (maximise)
            f.form->SetWindowState(TWindowState::wsMaximized);
        else
            f.form->SetBorderStyle(TFmxFormBorderStyle::Sizeable);
        const float w = float(f.form->ClientWidth()), h = float(f.form->ClientHeight());
        SCOPED_TRACE(maximise ? "maximised" : "framed by the window manager");
        for (TPointF at : {TPointF{0, 200}, TPointF{w - 1, 200}, TPointF{400, h - 1}, TPointF{0, h - 1},
                           TPointF{w - 1, h - 1}})
            EXPECT_EQ(TFormDriver::FrameHitAt(*f.form, at), H::Normal) << at.X << "," << at.Y;
        EXPECT_EQ(TFormDriver::FrameHitAt(*f.form, {400, 0}), H::Drag);
        EXPECT_EQ(TFormDriver::FrameHitAt(*f.form, {400, 20}), H::Drag);
        if (maximise) {
            EXPECT_EQ(TFormDriver::FrameHitAt(*f.form, {w - 1, 0}), H::Normal) << "the close button's corner";
        }
    }
}

// Over a corner's zone the close button beneath is not under the pointer:
// it does not light, and the arrow is the corner's. Maximised, the close
// button reaches the screen's corner and lights there.
TEST(WindowFrame, TheTopRightCornerIsTheFramesUntilMaximised) {
    Frame f(false);
    TLabel* close = f.bar().lblCloseBtn;
    f.p.MoveTo({859, 0});
    EXPECT_EQ(f.form->Hovered(), nullptr);
    EXPECT_FALSE(f.bar().InnerGlowEffect->Enabled());
    EXPECT_EQ(f.window().Cursor(), crSizeNESW);
    f.p.MoveTo({850, 10});
    EXPECT_EQ(f.form->Hovered(), close);
    EXPECT_TRUE(f.bar().InnerGlowEffect->Enabled());
    f.form->SetWindowState(TWindowState::wsMaximized);
    const float w = float(f.form->ClientWidth());
    f.p.MoveTo({w - 1, 0});
    EXPECT_EQ(f.form->Hovered(), close);
    EXPECT_EQ(f.window().Cursor(), crDefault);
}

TEST(WindowFrame, AnOpenMenuPanelAtTheEdgeKeepsItsPresses) {
    Frame f(false);
    // The File panel spans 64..214 x 64..196: make its bottom the window's.
    f.form->SetClientSize(860, 196);
    const TPointF onPanelBottom{150, 194};
    ASSERT_EQ(TFormDriver::FrameHitAt(*f.form, onPanelBottom), H::ResizeBottom);
    f.p.ClickOn(f.bar().lblFile);
    ASSERT_TRUE(f.bar().rect_SMBG_File->Visible());
    EXPECT_EQ(TFormDriver::FrameHitAt(*f.form, onPanelBottom), H::Normal);
    EXPECT_EQ(TFormDriver::FrameHitAt(*f.form, {300, 194}), H::ResizeBottom) << "beside the panel";
}

TEST(WindowFrame, TheCursorShowsTheResizeDirection) {
    Frame f(true);
    struct Step {
        TPointF at;
        TCursor cursor;
    };
    const Step steps[] = {
        {{400, 200}, crDefault}, {{0, 200}, crSizeWE},     {{859, 200}, crSizeWE},   {{400, 384}, crSizeNS},
        {{400, 1}, crSizeNS},    {{400, 20}, crDefault},   {{1, 1}, crSizeNWSE},     {{859, 384}, crSizeNWSE},
        {{0, 384}, crSizeNESW},  {{859, 40}, crSizeWE},  {{859, 0}, crSizeNESW},   {{844, 16}, crDefault},
        {{400, 200}, crDefault},
    };
    for (const Step& s : steps) {
        f.p.MoveTo(s.at);
        EXPECT_EQ(f.window().Cursor(), s.cursor) << s.at.X << "," << s.at.Y;
    }
    f.p.MoveTo({0, 200});
    TFormDriver::MouseLeaveWindow(*f.form);
    EXPECT_EQ(f.window().Cursor(), crDefault) << "after the pointer left the window";
    f.form->SetWindowState(TWindowState::wsMaximized);
    f.p.MoveTo({0, 200});
    EXPECT_EQ(f.window().Cursor(), crDefault) << "maximised";
}

}  // namespace

namespace {

// A press the window manager took for a resize: its release happens
// elsewhere and is never reported; the pointer comes back in without a
// motion. Whatever the program remembers of that press must not steer the
// next one: a click where the pointer now is, on 文件, opens its menu.
TEST(WindowFrame, APressTakenForAResizeLeavesNothingBehind) {
    for (const TPointF corner : {TPointF{857, 383}, TPointF{400, 384}, TPointF{0, 200}}) {
        Frame f(false);
        SCOPED_TRACE(std::to_string(corner.X) + "," + std::to_string(corner.Y));
        TOffscreenWindow& w = f.window();
        w.PointerMove(corner, TShiftState::None);
        ASSERT_NE(TFormDriver::FrameHitAt(*f.form, corner), H::Normal);
        w.HandPressToWindowManager(corner);
        f.form->SetClientSize(299, 64);
        f.form->SetClientSize(860, 385);
        w.PointerEnter(Pointer::Centre(f.bar().lblFile));
        w.PointerDownHere(TMouseButton::mbLeft, TShiftState::ssLeft);
        w.PointerUpHere(TMouseButton::mbLeft, TShiftState::None);
        EXPECT_TRUE(f.bar().rect_SMBG_File->Visible()) << "the click on 文件 opened its menu";
        EXPECT_EQ(f.form->Pressed(), nullptr);
        EXPECT_EQ(f.form->Hovered(), f.bar().lblFile);
        // The display still knows no better until a motion: asked again.
        f.Clock().Advance(600'000);
        w.PointerDownHere(TMouseButton::mbLeft, TShiftState::ssLeft);
        w.PointerUpHere(TMouseButton::mbLeft, TShiftState::None);
        EXPECT_FALSE(f.bar().rect_SMBG_File->Visible()) << "a second click on 文件 closed it";
    }
}

}  // namespace
