// The menu as a user drives it: opening, highlight, cascades, closing.
#include <gtest/gtest.h>

#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// The same fixture as the hover tests, with helpers that read an item's look and arrows.
struct Menu : MainWindow {
    TfraTitleBar& b = bar();
    TitleBarAccess a = access();
    Pointer p = pointer();

    // Counts TText children, since a cascade arrow is added as a TText child of its opener. Any
    // other TText child would also be counted.
    int Arrows(TRectangle* item) {
        int n = 0;
        for (int i = 0; i < item->ChildrenCount(); ++i) n += dynamic_cast<TText*>(item->Children(i)) != nullptr;
        return n;
    }
    // Hovered means solid fill and solid stroke in the exact colours checked here.
    bool Highlighted(TRectangle* item) {
        return item->Fill().Kind() == TBrushKind::Solid && item->Fill().Color() == 0x33708090u &&
               item->Stroke().Kind() == TBrushKind::Solid && item->Stroke().Color() == 0x99708090u;
    }
    bool AtRest(TRectangle* item) {
        return item->Fill().Kind() == TBrushKind::None && item->Stroke().Kind() == TBrushKind::None;
    }
};

// The panel sits at (0, 32) inside lblFile and at absolute (64, 64), so lblFile itself lies at
// absolute (64, 32).
TEST(MenuOpening, PressOpensThePanelUnderTheItemAndStartsTheTimer) {
    Menu m;
    m.p.PressOn(m.b.lblFile);
    EXPECT_TRUE(m.a.MenuOpen());
    EXPECT_EQ(m.b.rect_SMBG_File->Parent(), m.b.lblFile);
    EXPECT_EQ(m.b.rect_SMBG_File->Position().Point(), (TPointF{0, 32}));
    EXPECT_TRUE(m.b.rect_SMBG_File->Visible());
    EXPECT_EQ(m.b.rect_SMBG_File->AbsoluteRect(), TRectF::FromSize(64, 64, 150, 132));
    EXPECT_TRUE(m.b.tmrMenu->Enabled());
    EXPECT_TRUE(m.a.HighlightBar()->Visible());
    EXPECT_EQ(m.a.HighlightBar()->Parent(), m.b.lblFile);
    EXPECT_EQ(m.a.HighlightBar()->BoundsRect(), m.b.lblFile->LocalRect());
    // The openers in it got their arrows; the others did not.
    EXPECT_EQ(m.Arrows(m.b.rect_ITEM_FileOpen), 1);
    EXPECT_EQ(m.Arrows(m.b.rect_ITEM_FileNew), 1);
    EXPECT_EQ(m.Arrows(m.b.rect_ITEM_FileSave), 0);
    // OpenCut opens a cascade inside FileOpen's panel; arrows are added only when a panel opens.
    EXPECT_EQ(m.Arrows(m.b.rect_ITEM_OpenCut), 0);  // its panel has not opened yet
}

// Repeated for the left, right and middle buttons: a second press on the same bar item closes the
// menu whatever the button.
TEST(MenuOpening, SecondPressClosesButKeepsHighlightBarAndTimer) {
    for (TMouseButton button : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle}) {
        Menu m;
        m.p.PressOn(m.b.lblFile, button);
        const int before = m.WholeWindowRepaints();
        m.p.PressOn(m.b.lblFile, button);
        EXPECT_FALSE(m.a.MenuOpen());
        EXPECT_FALSE(m.b.rect_SMBG_File->Visible());
        EXPECT_TRUE(m.a.HighlightBar()->Visible());
        EXPECT_TRUE(m.b.tmrMenu->Enabled());
        EXPECT_EQ(m.WholeWindowRepaints() - before, 2);  // once hiding, once by the guard
    }
}

// With the menu closed, the highlight still moves to Edit but no panel opens; with it open, Edit's
// panel opens under lblEdit and File's panels close.
TEST(MenuOpening, MovingAlongTheBarSwitchesPanelsOnlyWhileOpen) {
    for (bool open : {true, false}) {
        SCOPED_TRACE(open);
        Menu m;
        m.p.MoveTo(m.b.lblFile);
        if (open) m.p.PressOn(m.b.lblFile);
        m.p.MoveTo(m.b.rect_ITEM_FileOpen);  // opens a cascade too
        m.p.MoveTo(m.b.lblEdit);
        EXPECT_FALSE(m.b.rect_SMBG_File->Visible());
        EXPECT_FALSE(m.b.rect_SMBG_FileOpen->Visible());
        EXPECT_EQ(m.a.HighlightBar()->Parent(), m.b.lblEdit);
        EXPECT_TRUE(m.a.HighlightBar()->Visible());
        EXPECT_EQ(m.b.rect_SMBG_Edit->Visible(), open);
        if (open) {
            EXPECT_EQ(m.b.rect_SMBG_Edit->Parent(), m.b.lblEdit);
        }
    }
}

// While closed, leaving a bar item hides the highlight and sets the leave flag. While open, moving
// down into a panel keeps the highlight on lblFile.
TEST(MenuOpening, LeavingABarItemHidesTheHighlightOnlyWhileClosed) {
    Menu m;
    m.p.MoveTo(m.b.lblFile);
    m.p.MoveTo({400, 200});
    EXPECT_FALSE(m.a.HighlightBar()->Visible());
    EXPECT_TRUE(m.a.MouseLeave());
    m.p.PressOn(m.b.lblFile);
    m.p.MoveTo(m.b.rect_ITEM_FileSave);
    EXPECT_TRUE(m.a.HighlightBar()->Visible());
    EXPECT_EQ(m.a.HighlightBar()->Parent(), m.b.lblFile);
}

// The cascade lies at x = 2 + 146 - 1 = 147, one pixel over the item's right edge, and at y 34,
// level with the item's top.
TEST(Cascades, OpenToTheRightOverlappingByOneAndReopenInPlace) {
    Menu m;
    m.p.PressOn(m.b.lblFile);
    m.p.MoveTo(m.b.rect_ITEM_FileNew);  // the second item: at 2, 34 in its panel
    EXPECT_EQ(m.b.rect_ITEM_FileNew->BoundsRect(), TRectF::FromSize(2, 34, 146, 32));
    EXPECT_TRUE(m.Highlighted(m.b.rect_ITEM_FileNew));
    EXPECT_EQ(m.b.rect_SMBG_FileNew->Parent(), m.b.rect_SMBG_File);
    EXPECT_EQ(m.b.rect_SMBG_FileNew->Position().Point(), (TPointF{147, 34}));
    EXPECT_TRUE(m.b.rect_SMBG_FileNew->Visible());

    m.p.MoveTo(m.b.rect_ITEM_FileSave);
    // Moving to a sibling returns FileNew to rest and hides its cascade; entering it again reopens
    // the cascade in the same place.
    EXPECT_TRUE(m.AtRest(m.b.rect_ITEM_FileNew));
    EXPECT_FALSE(m.b.rect_SMBG_FileNew->Visible());
    m.p.MoveTo(m.b.rect_ITEM_FileNew);
    EXPECT_TRUE(m.b.rect_SMBG_FileNew->Visible());
    EXPECT_EQ(m.b.rect_SMBG_FileNew->Position().Point(), (TPointF{147, 34}));
}

TEST(Cascades, TwoLevelsDownStaysVisibleItselfWhileItsHolderHides) {
    Menu m;
    m.p.PressOn(m.b.lblFile);
    m.p.MoveTo(m.b.rect_ITEM_FileOpen);
    m.p.MoveTo(m.b.rect_ITEM_OpenCut);
    ASSERT_TRUE(m.b.rect_SMBG_CutAbout->Visible());
    EXPECT_EQ(m.b.rect_SMBG_CutAbout->Parent(), m.b.rect_SMBG_FileOpen);
    // Straight to another item of the top panel, through no item of FileOpen's.
    m.p.MoveTo(m.b.rect_ITEM_FileSave);
    EXPECT_FALSE(m.b.rect_SMBG_FileOpen->Visible());
    // CutAbout's own Visible flag stays set; it is off screen only because its holder panel is
    // hidden.
    EXPECT_TRUE(m.b.rect_SMBG_CutAbout->Visible());  // hidden on screen with its holder
    m.p.MoveTo(m.b.rect_ITEM_FileOpen);
    EXPECT_TRUE(m.b.rect_SMBG_FileOpen->Visible());
    EXPECT_TRUE(m.b.rect_SMBG_CutAbout->Visible());
    // Entering a sibling inside FileOpen's panel is what hides the deeper cascade.
    m.p.MoveTo(m.b.rect_ITEM_OpenCopy);
    EXPECT_FALSE(m.b.rect_SMBG_CutAbout->Visible());
}

// Three full open, hover and close rounds; each opener must still hold exactly one arrow, so
// arrows are not added again on reopening.
TEST(Cascades, ArrowsAreMadeOncePerOpener) {
    Menu m;
    for (int round = 0; round < 3; ++round) {
        m.p.PressOn(m.b.lblFile);
        m.p.MoveTo(m.b.rect_ITEM_FileOpen);
        m.p.MoveTo(m.b.rect_ITEM_OpenCut);
        m.p.MoveTo(m.b.rect_ITEM_OpenDel);
        m.p.PressOn(m.b.lblFile);
    }
    for (TRectangle* opener : {m.b.rect_ITEM_FileOpen, m.b.rect_ITEM_FileNew, m.b.rect_ITEM_OpenCut, m.b.rect_ITEM_OpenDel})
        EXPECT_EQ(m.Arrows(opener), 1) << opener->Name();
    for (TRectangle* item : {m.b.rect_ITEM_FileSave, m.b.rect_ITEM_OpenCopy, m.b.rect_ITEM_CutAbout})
        EXPECT_EQ(m.Arrows(item), 0) << item->Name();
    // The arrow: white "4" of the symbol font, square, against the right edge.
    auto* arrow = dynamic_cast<TText*>(m.b.rect_ITEM_FileOpen->Children(m.b.rect_ITEM_FileOpen->ChildrenCount() - 1));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Text(), "4");
    EXPECT_EQ(arrow->TextSettings().Font().Family, "Webdings");
    EXPECT_EQ(arrow->TextSettings().Font().Size, 16);
    EXPECT_EQ(arrow->TextSettings().FontColor(), TAlphaColors::White);
    EXPECT_EQ(arrow->Owner(), m.b.rect_ITEM_FileOpen);
    EXPECT_EQ(arrow->Width(), arrow->Height());
    // The arrow's right edge lies 3 units inside the item's width.
    EXPECT_EQ(arrow->BoundsRect().Right, m.b.rect_ITEM_FileOpen->Width() - 3);
    // With HitTest off, the arrow does not take pointer events away from its item.
    EXPECT_FALSE(arrow->HitTest());
}

TEST(ItemClicks, OpenersKeepTheMenuOpenOtherItemsCloseIt) {
    struct Case {
        // Member pointers, so that every case is resolved against its own fresh fixture.
        TRectangle* TfraTitleBar::*item;
        // A nested item's panel opens only after its opener has been hovered.
        TRectangle* TfraTitleBar::*via;  // the opener to hover first, if any
        bool closes;
    };
    const Case cases[] = {
        {&TfraTitleBar::rect_ITEM_FileOpen, nullptr, false},
        {&TfraTitleBar::rect_ITEM_FileNew, nullptr, false},
        {&TfraTitleBar::rect_ITEM_OpenCut, &TfraTitleBar::rect_ITEM_FileOpen, false},
        {&TfraTitleBar::rect_ITEM_FileSave, nullptr, true},
        {&TfraTitleBar::rect_ITEM_OpenCopy, &TfraTitleBar::rect_ITEM_FileOpen, true},
    };
    for (const Case& c : cases) {
        Menu m;
        // .* picks the case's item out of this fixture's bar.
        TRectangle* item = m.b.*c.item;
        SCOPED_TRACE(item->Name());
        m.p.PressOn(m.b.lblFile);
        if (c.via) m.p.MoveTo(m.b.*c.via);
        m.p.ClickOn(item);  // before any tick: the item's own click runs
        EXPECT_EQ(m.a.MenuOpen(), !c.closes);
        EXPECT_EQ(m.b.rect_SMBG_File->Visible(), !c.closes);
        EXPECT_EQ(m.a.HighlightBar()->Visible(), !c.closes);
        // Both openers and closers leave the timer running, because only interception stops it.
        EXPECT_TRUE(m.b.tmrMenu->Enabled());  // closing here leaves the timer alone
    }
}

// Calls lblFile's press handler directly while the leave flag is set: the open flag turns true,
// but no panel shows and the timer stays off.
TEST(MenuOpening, LeaveFlagSetAtAPressOpensNothing) {
    Menu m;
    m.p.MoveTo({400, 200});
    m.a.MouseLeave() = true;
    m.form->fraTitleBar->lblFile->OnMouseDown(m.b.lblFile, TMouseButton::mbLeft, TShiftState::None, 1, 1);
    EXPECT_TRUE(m.a.MenuOpen());
    EXPECT_FALSE(m.b.rect_SMBG_File->Visible());
    EXPECT_FALSE(m.b.tmrMenu->Enabled());
}

// The sender is a rectangle, not a label, so nothing opens and only one whole-window repaint
// happens.
TEST(MenuOpening, PressFromSomethingNotALabelOnlyRepaints) {
    Menu m;
    const int before = m.WholeWindowRepaints();
    m.b.lblFile->OnMouseDown(m.b.rect_ITEM_FileSave, TMouseButton::mbLeft, TShiftState::None, 0, 0);
    EXPECT_FALSE(m.a.MenuOpen());
    EXPECT_EQ(m.WholeWindowRepaints() - before, 1);
}

// A second panel linked to lblFile, not in the program's menu.
TEST(MenuOpening, OpenerWithTwoPanelsPressOpensBothEnterOpensTheFirst) {
    TestApp t;
    // The program's layout is cut before its last closing brace, and one more rectangle is
    // appended with the submenu background style and the TagString that the test relies on to tie
    // it to lblFile.
    std::string text = TestApp::ProgramText("layouts/TfraTitleBar.layout");
    text = text.substr(0, text.rfind('}')) +
           "  object TRectangle rectExtra {\n    StyleName = \"submenubackgroundstyle\"\n    TagString = \"LBLFILE \"\n  }\n}\n";
    // Registered before CreateForm, so that the form is built from the altered layout.
    t.resources.Add("layouts/TfraTitleBar.layout", text);
    TfrmMain* form = nullptr;
    t.app->CreateForm(form);
    form->Show();
    TfraTitleBar& b = *form->fraTitleBar;
    auto* extra = dynamic_cast<TRectangle*>(b.FindComponent("rectExtra"));
    Pointer p(*form, t.Clock());
    p.PressOn(b.lblFile);
    EXPECT_TRUE(b.rect_SMBG_File->Visible());
    EXPECT_TRUE(extra->Visible());
    EXPECT_EQ(extra->Parent(), b.lblFile);
    // Moving to Edit and back to File enters lblFile again; entering shows only the first linked
    // panel, while a press opened both.
    p.MoveTo(b.lblEdit);
    p.MoveTo(b.lblFile);
    EXPECT_TRUE(b.rect_SMBG_File->Visible());
    EXPECT_FALSE(extra->Visible());
}

}  // namespace
