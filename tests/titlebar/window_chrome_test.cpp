// Caption buttons, the title bar's drag and double-click, the picture's glow.
#include <gtest/gtest.h>

#include "gui/form/internal/form_internal.h"
#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

struct Chrome : MainWindow {
    TfraTitleBar& b = bar();
    TitleBarAccess a = access();
    Pointer p = pointer();
    // A point on the bar's free area (no button, menu item or picture).
    TPointF FreeArea() const { return {400, 50}; }
};

TEST(CaptionButtons, StyleApplicationMakesSquareGlyphButtonsWithHandlers) {
    Chrome c;
    struct Case {
        TLabel* button;
        const char* glyph;
    };
    for (Case k : {Case{c.b.lblMinBtn, "0"}, Case{c.b.lblMaxBtn, "1"}, Case{c.b.lblCloseBtn, "r"}}) {
        SCOPED_TRACE(k.button->Name());
        EXPECT_EQ(k.button->Text(), k.glyph);
        EXPECT_EQ(k.button->TextSettings().Font().Family, "Webdings");
        EXPECT_EQ(k.button->TextSettings().Font().Size, 16);
        EXPECT_EQ(k.button->TextSettings().HorzAlign(), TTextAlign::Center);
        EXPECT_EQ(k.button->StyledSettings(), TStyledSetting::Style | TStyledSetting::FontColor);
        EXPECT_FALSE(k.button->AutoSize());
        EXPECT_EQ(k.button->Width(), k.button->Height());
        EXPECT_EQ(k.button->Width(), 32);
        EXPECT_EQ(k.button->OnClick, c.a.CaptionButtonClick());
        EXPECT_EQ(k.button->OnMouseEnter, c.a.CaptionButtonMouseEnter());
        EXPECT_EQ(k.button->OnMouseLeave, c.a.CaptionButtonMouseLeave());
    }
}

TEST(CaptionButtons, WindowStateTableWithTheMaximiseGlyph) {
    struct Step {
        const char* action;  // "max", "min", "dbl", "restyle"
        TWindowState before;
        TWindowState after;
        const char* glyph;
    };
    using S = TWindowState;
    const std::vector<std::vector<Step>> sequences = {
        {{"max", S::wsNormal, S::wsMaximized, "2"}, {"max", S::wsMaximized, S::wsNormal, "1"}},
        {{"dbl", S::wsNormal, S::wsMaximized, "2"}, {"dbl", S::wsMaximized, S::wsNormal, "1"}},
        {{"max", S::wsNormal, S::wsMaximized, "2"}, {"min", S::wsMaximized, S::wsMinimized, "1"},
         {"max", S::wsMinimized, S::wsNormal, "1"}},
        // A new style application while maximised keeps the glyph the state says.
        {{"max", S::wsNormal, S::wsMaximized, "2"}, {"restyle", S::wsMaximized, S::wsMaximized, "2"},
         {"max", S::wsMaximized, S::wsNormal, "1"}},
        // The window manager acts on its own; the glyph follows.
        {{"wm-max", S::wsNormal, S::wsMaximized, "2"}, {"wm-restore", S::wsMaximized, S::wsNormal, "1"}},
        {{"max", S::wsNormal, S::wsMaximized, "2"}, {"wm-min", S::wsMaximized, S::wsMinimized, "1"},
         {"wm-max", S::wsMinimized, S::wsMaximized, "2"}, {"max", S::wsMaximized, S::wsNormal, "1"}},
        // A window manager that refuses: the glyph written by the click goes
        // back once it answers with the state unchanged.
        {{"refuse", S::wsNormal, S::wsNormal, "1"}, {"max", S::wsNormal, S::wsNormal, "1"},
         {"dbl", S::wsNormal, S::wsNormal, "1"}},
    };
    for (const auto& seq : sequences) {
        Chrome c;
        for (const Step& s : seq) {
            SCOPED_TRACE(s.action);
            EXPECT_EQ(c.form->WindowState(), s.before);
            const std::string action = s.action;
            if (action == "max") c.p.ClickOn(c.b.lblMaxBtn);
            if (action == "min") c.p.ClickOn(c.b.lblMinBtn);
            if (action == "dbl") {
                c.p.MoveTo(c.FreeArea());
                c.p.Click();
                c.p.Click();
                c.p.Wait(1000);  // no third click joins the pair
            }
            if (action == "wm-max") c.window().WindowManagerSetsState(S::wsMaximized);
            if (action == "wm-min") c.window().WindowManagerSetsState(S::wsMinimized);
            if (action == "wm-restore") c.window().WindowManagerSetsState(S::wsNormal);
            if (action == "refuse") c.window().SetRefusesStates(true);
            if (action == "restyle") {
                c.app->StylesChanged(*c.form);
                TFormDriver::ApplyPendingStyles(*c.form);
            }
            // Whatever the window manager answers later arrives.
            for (int i = 0; i < 3; ++i) c.platform.WaitAndDispatch(c.Clock().NowMicros());
            EXPECT_EQ(c.form->WindowState(), s.after);
            EXPECT_EQ(c.b.lblMaxBtn->Text(), s.glyph);
        }
    }
}

// The window may not be made smaller than the title bar needs: the centred
// caption's room (where it is cut to "…") clear of the caption buttons and
// the picture, the menu whole.
TEST(CaptionButtons, MinimumWindowKeepsTheTitleBarReadable) {
    Chrome c;
    const TWindowPos min = c.form->MinimumClientSize();
    EXPECT_EQ(c.window().MinimumClientSize(), min);
    EXPECT_EQ(min.Y, 64);
    c.form->SetClientSize(min.X, 300);
    const TRectF caption = c.b.lblTitleText->AbsoluteRect();
    const TPointF ellipsis = TCanvas::MeasureTextAlone("…", c.b.lblTitleText->EffectiveFont(c.form->Theme()));
    EXPECT_GE(caption.Width(), ellipsis.X);
    EXPECT_EQ(c.b.lblTitleText->TextSettings().Trimming(), TTextTrimming::Character);
    EXPECT_LE(caption.Right, c.b.lblMinBtn->AbsoluteRect().Left);  // clear of the caption buttons
    EXPECT_GE(caption.Left, c.b.rectUserImage->AbsoluteRect().Right);  // and of the picture
    // Menus that do not fit went into the bar's "…" menu; those shown are whole.
    for (TLabel* label : {c.b.lblFile, c.b.lblEdit, c.b.lblHelp, c.b.MoreMenusLabel()}) {
        SCOPED_TRACE(label->Name());
        if (!label->Visible()) continue;
        EXPECT_LE(label->Position().X() + label->Width(), c.b.layMenuBar->Width());  // the menu stays whole
    }
}

TEST(CaptionButtons, CloseEndsTheApplicationLoop) {
    Chrome c;
    c.p.ClickOn(c.b.lblCloseBtn);
    EXPECT_TRUE(c.app->Terminated());
    EXPECT_FALSE(c.form->Visible());
}

TEST(CaptionButtons, GlowIsGoldOrRedAndFollowsThePointer) {
    Chrome c;
    TInnerGlowEffect* glow = c.b.InnerGlowEffect;
    c.p.MoveTo(c.b.lblCloseBtn);
    EXPECT_TRUE(glow->Enabled());
    EXPECT_EQ(glow->GlowColor(), TAlphaColors::Red);
    EXPECT_EQ(glow->Parent(), c.b.lblCloseBtn);
    c.p.MoveTo(c.b.lblMinBtn);  // straight from one button to the next
    EXPECT_TRUE(glow->Enabled());
    EXPECT_EQ(glow->GlowColor(), TAlphaColors::Gold);
    EXPECT_EQ(glow->Parent(), c.b.lblMinBtn);
    c.p.MoveTo(c.FreeArea());
    EXPECT_FALSE(glow->Enabled());
    EXPECT_EQ(glow->Parent(), c.b.lblMinBtn);
}

TEST(CaptionButtons, OtherRoleGetsFontsAndHandlersButKeepsTextAndDoesNothing) {
    Chrome c;
    TLabel* odd = c.b.lblMinBtn;
    odd->SetStyleName("  oddstyle");
    odd->SetText("x");
    c.b.InnerGlowEffect->SetGlowColor(0xFF123456);
    odd->NeedStyleLookup();
    TFormDriver::ApplyPendingStyles(*c.form);
    EXPECT_EQ(odd->Text(), "x");
    EXPECT_EQ(odd->TextSettings().Font().Size, 16);
    EXPECT_EQ(odd->OnClick, c.a.CaptionButtonClick());
    c.p.ClickOn(odd);
    EXPECT_EQ(c.form->WindowState(), TWindowState::wsNormal);
    EXPECT_FALSE(c.app->Terminated());
    EXPECT_EQ(c.a.StyleN(), "oddstyle");
    EXPECT_EQ(c.b.InnerGlowEffect->GlowColor(), 0xFF123456u);  // lit in the last colour
    EXPECT_TRUE(c.b.InnerGlowEffect->Enabled());
}

TEST(CaptionButtons, OwnerNotAFormClicksNothingButStillGlows) {
    TestApp t;
    auto* bar = new TfraTitleBar(t.app.get());
    TitleBarAccess a(*bar);
    bar->lblMaxBtn->ApplyStyleLookup();
    bar->lblMaxBtn->OnClick(bar->lblMaxBtn);
    EXPECT_EQ(bar->lblMaxBtn->Text(), "1");
    EXPECT_EQ(a.StyleN(), "maxstyle");
    bar->layTitleBar->OnDblClick(bar->layTitleBar);
    EXPECT_EQ(bar->lblMaxBtn->Text(), "1");
    bar->lblMaxBtn->OnMouseEnter(bar->lblMaxBtn);
    EXPECT_TRUE(bar->InnerGlowEffect->Enabled());
    delete bar;
}

TEST(CaptionButtons, DoubleClickBeforeStylesAreAppliedDoesNothing) {
    TestApp t;
    TfrmMain* form = nullptr;
    t.app->CreateForm(form);
    form->Show();  // no paint yet: no style applied, no click handler on the button
    form->fraTitleBar->layTitleBar->OnDblClick(form->fraTitleBar->layTitleBar);
    EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
}

TEST(Drag, MovesByTheTruncatedOffsetLeftThenTop) {
    struct Case {
        float pressX, moveX;
        int dx;
        int assignments;  // Left and Top, or none when the point did not change
    };
    // Beyond the layout's left edge (reachable while captured) -0.5 counts
    // as 0 and -1.5 as -1: both coordinates are cut toward zero first.
    const Case cases[] = {
        {400.7f, 401.2f, 1, 2}, {400.7f, 400.9f, 0, 2}, {400.7f, 400.7f, 0, 0},
        {400.0f, -0.5f, -400, 2}, {400.0f, -1.5f, -401, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.moveX);
        Chrome c;
        TLayout* bar = c.b.layTitleBar;
        bar->SetAutoCapture(true);  // as after the first drag
        auto& window = c.window();
        const int left = c.form->Left(), top = c.form->Top();
        c.p.MoveTo({k.pressX, 20});
        c.p.Press();
        EXPECT_EQ(c.a.MouseDownPosition(), (TPointF{k.pressX, 20}));
        EXPECT_EQ(bar->Cursor(), crDefault);  // not at the press
        const int before = window.PositionAssignments();
        c.p.MoveTo({k.moveX, 20});
        EXPECT_EQ(window.PositionAssignments() - before, k.assignments);
        EXPECT_EQ(c.form->Left(), left + k.dx);
        EXPECT_EQ(c.form->Top(), top);
        EXPECT_EQ(bar->Cursor(), crSizeAll);
        EXPECT_EQ(window.Cursor(), crSizeAll);
        c.p.Release();
        EXPECT_EQ(bar->Cursor(), crDefault);
        EXPECT_FALSE(c.a.MouseDowned());
    }
}

TEST(Drag, FirstDragRunsWithoutCaptureAndSetsIt) {
    Chrome c;
    TLayout* bar = c.b.layTitleBar;
    EXPECT_FALSE(bar->AutoCapture());
    c.p.MoveTo(c.FreeArea());
    c.p.Press();
    EXPECT_EQ(c.form->Captured(), nullptr);
    c.p.MoveTo({c.FreeArea().X + 3, c.FreeArea().Y});
    EXPECT_TRUE(bar->AutoCapture());
    c.p.Release();
    c.p.Press();
    EXPECT_EQ(c.form->Captured(), bar);  // from now on the bar captures at a press
    c.p.Release();
}

// The right button opens the window menu there instead (window_menu_test.cpp).
TEST(Drag, LeftOrMiddleButtonDragsAndTheWindowFollowsThePointer) {
    for (TMouseButton button : {TMouseButton::mbLeft, TMouseButton::mbMiddle}) {
        Chrome c;
        const int left = c.form->Left(), top = c.form->Top();
        c.p.MoveTo(c.FreeArea());
        c.p.Press(button);
        c.p.MoveTo({c.FreeArea().X + 30, c.FreeArea().Y - 7});
        EXPECT_EQ(c.form->Left(), left + 30);
        EXPECT_EQ(c.form->Top(), top - 7);
        c.p.Release(button);
    }
}

TEST(Drag, PressAndReleaseWithoutMoveChangesNothing) {
    Chrome c;
    const int assignments = c.window().PositionAssignments();
    c.p.MoveTo(c.FreeArea());
    c.p.Click();
    EXPECT_EQ(c.window().PositionAssignments(), assignments);
    EXPECT_EQ(c.b.layTitleBar->Cursor(), crDefault);
    EXPECT_FALSE(c.b.layTitleBar->AutoCapture());
}

TEST(Drag, MaximisedWindowDoesNotMoveButCaptureIsSet) {
    Chrome c;
    c.form->SetWindowState(TWindowState::wsMaximized);
    const int assignments = c.window().PositionAssignments();
    c.p.MoveTo(c.FreeArea());
    c.p.Press();
    c.p.MoveTo({c.FreeArea().X + 50, c.FreeArea().Y});
    EXPECT_EQ(c.window().PositionAssignments(), assignments);
    EXPECT_EQ(c.b.layTitleBar->Cursor(), crDefault);
    EXPECT_TRUE(c.b.layTitleBar->AutoCapture());
}

// The release never reached the title bar (first drag, no capture yet):
// the next move with no button held ends the drag instead of moving.
TEST(Drag, MoveWithNoButtonHeldEndsALostDrag) {
    Chrome c;
    const int left = c.form->Left();
    c.a.MouseDowned() = true;
    c.a.MouseDownPosition() = {400, 20};
    c.b.layTitleBar->SetCursor(crSizeAll);
    c.p.MoveTo({450, 50});  // no button held
    EXPECT_FALSE(c.a.MouseDowned());
    EXPECT_EQ(c.b.layTitleBar->Cursor(), crDefault);
    EXPECT_EQ(c.form->Left(), left);
    c.p.MoveTo({480, 50});
    EXPECT_EQ(c.form->Left(), left);
}

TEST(Drag, PressBeforeADoubleClickArmsTheDrag) {
    Chrome c;
    c.p.MoveTo(c.FreeArea());
    c.p.Click();
    c.p.Press();  // the double-click: press first, then the maximise
    EXPECT_TRUE(c.a.MouseDowned());
    EXPECT_EQ(c.form->WindowState(), TWindowState::wsMaximized);
    c.p.Release();
    EXPECT_FALSE(c.a.MouseDowned());
}

TEST(UserPicture, GlowsUnderThePointerUnlessAMenuIsOpen) {
    Chrome c;
    c.p.MoveTo(c.b.layUserImage);
    EXPECT_TRUE(c.b.GlowEffect1->Enabled());
    c.p.MoveTo(c.FreeArea());
    EXPECT_FALSE(c.b.GlowEffect1->Enabled());
    c.p.PressOn(c.b.lblFile);
    c.p.MoveTo(c.b.layUserImage);
    EXPECT_FALSE(c.b.GlowEffect1->Enabled());
    c.a.MenuOpen() = true;
    c.b.GlowEffect1->SetEnabled(true);
    c.p.MoveTo(c.FreeArea());
    EXPECT_FALSE(c.b.GlowEffect1->Enabled());  // leaving turns it off in any case
    c.p.PressOn(c.b.lblFile);                  // closes the menu
    c.p.MoveTo(c.b.layUserImage);
    EXPECT_TRUE(c.b.GlowEffect1->Enabled());
}

}  // namespace
