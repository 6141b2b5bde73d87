// The main window and its title bar as construction leaves them.
#include <gtest/gtest.h>

#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

TEST(TitleBarConstruction, ControlsStartAsTheWindowNeedsThem) {
    MainWindow w(false);
    TfraTitleBar& b = w.bar();
    TitleBarAccess a = w.access();
    EXPECT_FALSE(b.lblTip->Visible());
    EXPECT_FALSE(b.btnTest->Visible());
    EXPECT_FALSE(b.edtTest->Visible());
    // A timer can be off yet still scheduled, or on yet not scheduled; checking both the timer's
    // own flag and the application's timer list catches either case.
    EXPECT_FALSE(b.tmrMenu->Enabled());
    EXPECT_FALSE(w.app->Timers().IsArmed(b.tmrMenu));
    EXPECT_FALSE(b.GlowEffect1->Enabled());
    EXPECT_FALSE(b.InnerGlowEffect->Enabled());
    EXPECT_EQ(b.lblMinBtn->StyleName(), "minstyle");
    EXPECT_EQ(b.lblMaxBtn->StyleName(), "maxstyle");
    EXPECT_EQ(b.lblCloseBtn->StyleName(), "closestyle");
    EXPECT_EQ(b.rectUserImage->StyleName(), "userheadimagestyle");
    // The picture rectangle takes no hits while its layout does, so a pointer over the picture
    // lands on layUserImage, which carries the enter and leave handlers checked further down.
    EXPECT_FALSE(b.rectUserImage->HitTest());
    EXPECT_TRUE(b.layUserImage->HitTest());
    EXPECT_FALSE(b.layMenuBar->ClipChildren());
    EXPECT_EQ(b.lblTitleText->TextSettings().Font().Size, 16);
    // Size is left out of the styled settings, so the 16 set on the label holds against any style;
    // font colour stays styled, so a theme can still colour the caption.
    EXPECT_FALSE(Has(b.lblTitleText->StyledSettings(), TStyledSetting::Size));
    EXPECT_TRUE(Has(b.lblTitleText->StyledSettings(), TStyledSetting::FontColor));
    EXPECT_EQ(b.rectTitleBarBG->Fill().Color(), TAlphaColors::Black);
    EXPECT_FLOAT_EQ(b.rectTitleBarBG->Opacity(), 0.3f);

    // The highlight bar has no owner and no parent, so it is neither among the frame's components
    // nor among its children; only TitleBarAccess reaches it. Its fill and stroke match the
    // highlight brushes in the next test.
    TRectangle* bar = a.HighlightBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->Visible());
    EXPECT_EQ(bar->Parent(), nullptr);
    EXPECT_EQ(bar->Owner(), nullptr);
    EXPECT_EQ(bar->Fill().Color(), 0x33708090u);
    EXPECT_EQ(bar->Stroke().Color(), 0x99708090u);
    // Every state flag starts cleared, so the first press, hover or menu open is handled as a
    // fresh one.
    EXPECT_FALSE(a.MenuOpen());
    EXPECT_FALSE(a.MouseLeave());
    EXPECT_FALSE(a.MouseDowned());
    EXPECT_EQ(a.StyleN(), "");  // the tag of lblCutAbout, the last label or rectangle
    EXPECT_EQ(a.HoveredControl(), nullptr);
}

// The two highlight brushes are solid, with the same colours as the highlight bar. The two normal
// brushes are of kind None with colour 0, so an item put back to normal draws neither fill nor
// border.
TEST(TitleBarConstruction, BrushesHoldTheirKindsAndColours) {
    MainWindow w;
    TitleBarAccess a = w.access();
    EXPECT_EQ(a.HighlightFill()->Kind(), TBrushKind::Solid);
    EXPECT_EQ(a.HighlightFill()->Color(), 0x33708090u);
    EXPECT_EQ(a.HighlightStroke()->Kind(), TBrushKind::Solid);
    EXPECT_EQ(a.HighlightStroke()->Color(), 0x99708090u);
    EXPECT_EQ(a.NormalFill()->Kind(), TBrushKind::None);
    EXPECT_EQ(a.NormalFill()->Color(), 0u);
    EXPECT_EQ(a.NormalStroke()->Kind(), TBrushKind::None);
    EXPECT_EQ(a.NormalStroke()->Color(), 0u);
}

// Each case pairs a submenu panel with the control whose name its TagString holds, so a panel can
// be traced back to its opener. The opener is a top-level label for the three menus and an item
// for the nested panels.
TEST(TitleBarConstruction, PanelsAreSizedHiddenAndLinked) {
    MainWindow w;
    TfraTitleBar& b = w.bar();
    struct Case {
        TRectangle* panel;
        TControl* opener;
        float height;
    };
    const Case cases[] = {
        {b.rect_SMBG_File, b.lblFile, 132},         {b.rect_SMBG_Edit, b.lblEdit, 100},
        {b.rect_SMBG_Help, b.lblHelp, 36},          {b.rect_SMBG_FileOpen, b.rect_ITEM_FileOpen, 100},
        {b.rect_SMBG_FileNew, b.rect_ITEM_FileNew, 100}, {b.rect_SMBG_CutAbout, b.rect_ITEM_OpenCut, 36},
        {b.rect_SMBG_DelAbout, b.rect_ITEM_OpenDel, 36},
    };
    // The same width, style, colours and padding hold for every panel; only the height differs
    // from case to case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel->Name());
        EXPECT_EQ(c.panel->Width(), 150);
        EXPECT_EQ(c.panel->Height(), c.height);
        EXPECT_FALSE(c.panel->Visible());
        // Each panel is a child of the frame itself, not of its opener, so it is placed in the
        // frame's coordinates and can hang outside its opener's bounds.
        EXPECT_EQ(c.panel->Parent(), &b);
        EXPECT_EQ(c.panel->TagString(), c.opener->Name());
        EXPECT_EQ(c.panel->StyleName(), "submenubackgroundstyle");
        EXPECT_EQ(c.panel->Fill().Kind(), TBrushKind::Solid);
        EXPECT_EQ(c.panel->Fill().Color(), 0xFF000000u);
        EXPECT_EQ(c.panel->Stroke().Color(), 0x99B0C4DEu);
        EXPECT_EQ(c.panel->Padding().Top(), 2);
        EXPECT_EQ(c.panel->Padding().Right(), 2);
    }
}

// Submenu items and top-level labels share the enter and leave handlers but differ in how they are
// triggered. Items act on click and have no mouse-down handler. Labels act on mouse-down and have
// no click handler.
TEST(TitleBarConstruction, ItemsRestWithoutFillOrBorderAndCarryTheirHandlers) {
    MainWindow w(false);
    TfraTitleBar& b = w.bar();
    TitleBarAccess a = w.access();
    TRectangle* items[] = {b.rect_ITEM_FileOpen, b.rect_ITEM_FileNew, b.rect_ITEM_FileSave, b.rect_ITEM_FileExit,
                           b.rect_ITEM_EditCopy, b.rect_ITEM_EditCut, b.rect_ITEM_EditSelAll, b.rect_ITEM_About,
                           b.rect_ITEM_OpenCopy, b.rect_ITEM_OpenCut, b.rect_ITEM_OpenDel, b.rect_ITEM_NewCopy,
                           b.rect_ITEM_NewCut, b.rect_ITEM_NewDel, b.rect_ITEM_CutAbout, b.rect_ITEM_DelAbout};
    for (TRectangle* item : items) {
        SCOPED_TRACE(item->Name());
        EXPECT_EQ(item->StyleName(), "submenusitemtyle");
        EXPECT_TRUE(item->HitTest());
        EXPECT_EQ(item->Fill().Kind(), TBrushKind::None);
        EXPECT_EQ(item->Stroke().Kind(), TBrushKind::None);
        EXPECT_EQ(item->Padding().Left(), 3);
        EXPECT_EQ(item->Padding().Bottom(), 3);
        EXPECT_EQ(item->OnMouseEnter, a.MenuItemMouseEnter());
        EXPECT_EQ(item->OnMouseLeave, a.MenuItemMouseLeave());
        EXPECT_EQ(item->OnClick, a.SubmenuItemClick());
        EXPECT_FALSE(item->OnMouseDown.Assigned());
        EXPECT_EQ(item->Width(), 146);  // 150 less the panel's padding of 2 on each side
    }
    for (TLabel* l : {b.lblFile, b.lblEdit, b.lblHelp}) {
        SCOPED_TRACE(l->Name());
        EXPECT_EQ(l->StyleName(), "mainmenuitemstyle");
        EXPECT_TRUE(l->HitTest());
        EXPECT_EQ(l->OnMouseEnter, a.MenuItemMouseEnter());
        EXPECT_EQ(l->OnMouseLeave, a.MenuItemMouseLeave());
        EXPECT_EQ(l->OnMouseDown, a.MainMenuItemMouseDown());
        EXPECT_FALSE(l->OnClick.Assigned());
    }
    // Caption buttons get only their style hook until styles are applied.
    for (TLabel* l : {b.lblMinBtn, b.lblMaxBtn, b.lblCloseBtn}) {
        // Until styles are applied, each caption button has only the style-lookup hook and no
        // click handler.
        SCOPED_TRACE(l->Name());
        EXPECT_TRUE(l->HitTest());
        EXPECT_EQ(l->OnApplyStyleLookup, a.CaptionButtonApplyStyle());
        EXPECT_FALSE(l->OnClick.Assigned());
    }
    // Handlers the layout binds by name.
    EXPECT_EQ(b.tmrMenu->OnTimer, a.TimerHandler());
    // These handlers are checked only for being assigned, since the test has no accessor to
    // compare them with.
    EXPECT_TRUE(b.layTitleBar->OnMouseDown.Assigned());
    EXPECT_TRUE(b.layTitleBar->OnMouseMove.Assigned());
    EXPECT_TRUE(b.layTitleBar->OnMouseUp.Assigned());
    EXPECT_TRUE(b.layTitleBar->OnDblClick.Assigned());
    EXPECT_TRUE(b.layUserImage->OnMouseEnter.Assigned());
    EXPECT_TRUE(b.layUserImage->OnMouseLeave.Assigned());
    // The delegate's data pointer is the frame, so the bound handler runs on this frame instance.
    EXPECT_EQ(b.layTitleBar->OnMouseDown.Data(), &b);
}

// Walks the frame's Components rather than its Children, so images owned by the frame are found at
// any depth. The count of 16 fails the test if an image is added or dropped.
TEST(TitleBarConstruction, EveryImageIsLockedWithoutHitsAndHasItsMargins) {
    MainWindow w;
    TfraTitleBar& b = w.bar();
    int images = 0;
    for (int i = 0; i < b.ComponentCount(); ++i) {
        auto* img = dynamic_cast<TImage*>(b.Components(i));
        if (!img) continue;
        ++images;
        SCOPED_TRACE(img->Name());
        EXPECT_FALSE(img->HitTest());
        EXPECT_TRUE(img->Locked());
        EXPECT_EQ(img->BitmapMargins().Left(), 1);
        EXPECT_EQ(img->BitmapMargins().Top(), 2);
        EXPECT_EQ(img->BitmapMargins().Right(), 1);
        EXPECT_EQ(img->BitmapMargins().Bottom(), 0);
    }
    EXPECT_EQ(images, 16);
}

TEST(TitleBarConstruction, FrameChildrenDrawBackgroundFirstAndTitleBarLast) {
    MainWindow w;
    TfraTitleBar& b = w.bar();
    // The first child is drawn first and the last on top: the background lies under everything,
    // and layTitleBar, with its drag handlers, lies over the rest.
    EXPECT_EQ(b.Children(0), b.rectTitleBarBG);
    EXPECT_EQ(b.Children(b.ChildrenCount() - 1), b.layTitleBar);
}

// What the frame's alignment gives: the figures stored for a width of 860
// come out of the layout itself, and follow the window when it grows.
TEST(TitleBarLayout, AlignmentGivesTheStoredFiguresAndFollowsTheWidth) {
    MainWindow w;
    TfraTitleBar& b = w.bar();
    // Each width is set in turn, so the figures must follow resizes in both directions, not just
    // hold for the stored 860.
    for (int width : {860, 1920, 700}) {
        SCOPED_TRACE(width);
        w.form->SetClientSize(width, 385);
        const float W = float(width);
        EXPECT_EQ(b.Width(), W);
        EXPECT_EQ(b.Height(), 64);
        EXPECT_EQ(b.Position().X(), 0);
        EXPECT_EQ(b.layTitleBar->Width(), W);
        // The menu bar starts right of the 64-pixel picture column, so its width is the frame's
        // width less 64.
        EXPECT_EQ(b.layMenuBar->Width(), W - 64);
        EXPECT_EQ(b.layMenuBar->Position().X(), 64);
        EXPECT_EQ(b.layMenuBar->Position().Y(), 32);
        EXPECT_EQ(b.lblTip->Width(), W - 64 - 150);
        // The caption buttons are 32 wide and packed from the right edge. At 860 the close,
        // maximise and minimise buttons start at 828, 796 and 764.
        EXPECT_EQ(b.lblCloseBtn->Position().X(), W - 32);
        EXPECT_EQ(b.lblMaxBtn->Position().X(), W - 64);
        EXPECT_EQ(b.lblMinBtn->Position().X(), W - 96);
        EXPECT_EQ(b.btnTest->Position().X(), W - 188);
        EXPECT_EQ(b.edtTest->Position().X(), W - 330);
        // The caption's room: centred, clear of the buttons on either side.
        EXPECT_EQ(b.lblTitleText->Position().X(), 96);
        // The caption starts at 96 and is W − 192 wide, so it ends at W − 96, where the minimise
        // button begins. That leaves a 96-pixel margin on each side, which keeps the caption
        // centred.
        EXPECT_EQ(b.lblTitleText->Width(), W - 192);
        EXPECT_EQ(b.rectTitleBarSeparateBar->Width(), W);
        EXPECT_EQ(b.rectTitleBarBG->Width(), W);
    }
    w.form->SetClientSize(860, 385);
    // At 860 the figures are 860 − 64 = 796 for the menu bar, 796 − 150 = 646 for the tip, and 860
    // − 188 = 672 and 860 − 330 = 530 for the test button and edit box.
    EXPECT_EQ(b.layMenuBar->Width(), 796);
    EXPECT_EQ(b.lblTip->Width(), 646);
    EXPECT_EQ(b.lblCloseBtn->Position().X(), 828);
    EXPECT_EQ(b.lblMaxBtn->Position().X(), 796);
    EXPECT_EQ(b.lblMinBtn->Position().X(), 764);
    EXPECT_EQ(b.btnTest->Position().X(), 672);
    EXPECT_EQ(b.edtTest->Position().X(), 530);
    // Menu labels left to right, user picture in its 64-pixel column.
    EXPECT_EQ(b.lblFile->Position().X(), 0);
    EXPECT_EQ(b.lblEdit->Position().X(), 50);
    EXPECT_EQ(b.lblHelp->Position().X(), 100);
    EXPECT_EQ(b.lblFile->Height(), 32);
    // The 50 × 50 picture sits 7 in from each edge of its 64-pixel column: 7 + 50 + 7 = 64.
    EXPECT_EQ(b.rectUserImage->BoundsRect(), TRectF::FromSize(7, 7, 50, 50));
    EXPECT_EQ(b.layUserImage->BoundsRect(), TRectF::FromSize(0, 0, 50, 50));
    EXPECT_EQ(w.form->btn2->Position().X(), 1092);  // unaligned samples keep their places
}

TEST(TitleBarLayout, EveryResizeLeavesTheFrame64High) {
    MainWindow w;
    TfraTitleBar& b = w.bar();
    // Both a bare height change and a full resize end at 64, so the frame's height cannot be
    // changed from outside.
    b.SetHeight(300);
    EXPECT_EQ(b.Height(), 64);
    b.SetSize(500, 64);
    EXPECT_EQ(b.Height(), 64);
    EXPECT_EQ(b.Width(), 860);  // aligned to its parent, which puts the width back
}

TEST(MainWindow, SettingsControlsAndDrawingOrder) {
    MainWindow w;
    TfrmMain& f = *w.form;
    EXPECT_EQ(f.Caption(), "Form1");
    EXPECT_EQ(f.BorderStyle(), TFmxFormBorderStyle::None);
    EXPECT_EQ(f.ClientWidth(), 860);
    EXPECT_EQ(f.ClientHeight(), 385);
    EXPECT_EQ(f.StyleBook(), f.stylbk1);
    EXPECT_EQ(f.fraTitleBar->Owner(), &f);
    EXPECT_EQ(f.fraTitleBar->Parent(), f.lay1);
    // The label's leading spaces are part of its text and are compared as they stand.
    EXPECT_EQ(f.lbl1->Text(), "        退出");
    EXPECT_EQ(f.lbl1->TextSettings().FontColor(), 0xFFC71585u);
    EXPECT_EQ(f.btn1->FontColorForState().Normal, 0xFF708090u);
    EXPECT_EQ(f.btn1->FontColorForState().Hot, 0xFFFFFF00u);
    EXPECT_EQ(f.btn1->FontColorForState().Pressed, 0xFFFF0000u);
    EXPECT_EQ(f.btn1->FontColorForState().Focused, 0xFFFF6347u);
    EXPECT_EQ(f.img1->Parent(), f.lbl1);
    EXPECT_EQ(f.img1->BoundsRect(), TRectF::FromSize(0, 0, 26, 32));
    // btn4 and btn5 lie above the frame; every other sample lies below it.
    const int frameIndex = f.lay1->IndexOfChild(f.fraTitleBar);
    EXPECT_GT(f.lay1->IndexOfChild(f.btn4), frameIndex);
    EXPECT_GT(f.lay1->IndexOfChild(f.btn5), frameIndex);
    for (TControl* c : std::initializer_list<TControl*>{f.btn1, f.btn2, f.btn3, f.chk1, f.lb1, f.slctn1, f.rect1})
        EXPECT_LT(f.lay1->IndexOfChild(c), frameIndex) << c->Name();
    // Only btn1 lies inside the 860 × 385 client area.
    const TRectF client{0, 0, 860, 385};
    // Counts the children of lay1 other than the frame that are controls and whose absolute
    // rectangle overlaps the client area. Exactly one overlap is allowed, and it must be btn1.
    int inside = 0;
    for (int i = 0; i < f.lay1->ChildrenCount(); ++i) {
        auto* c = dynamic_cast<TControl*>(f.lay1->Children(i));
        if (!c || c == f.fraTitleBar) continue;
        if (!c->AbsoluteRect().Intersect(client).IsEmpty()) {
            ++inside;
            EXPECT_EQ(c, f.btn1);
        }
    }
    EXPECT_EQ(inside, 1);
}

TEST(MainWindow, PicturesComeFromTheWindowsOwnCopies) {
    MainWindow w;
    TfraTitleBar& b = w.bar();
    struct Case {
        TImage* image;
        const char* picture;
        int size;
        int drawings;  // with the larger ones for scales up to 4 (26 pixels shown)
    };
    const Case cases[] = {
        {b.imgNewCopy, "add-files-to-archive.png", 28, 3}, {b.imgNewCut, "tools-check-spelling.png", 28, 3},
        {b.imgNewDel, "system-run.png", 28, 3},            {b.imgFileOpen, "acquamarine-document-open.png", 80, 2},
        {b.imgAbout, "bell.png", 28, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image->Name());
        EXPECT_EQ(c.image->Bitmap().SourceName(), c.picture);
        EXPECT_EQ(c.image->Bitmap().Width(), c.size);
        EXPECT_EQ(c.image->Bitmap().Height(), c.size);
        EXPECT_EQ(c.image->Bitmap().SourceCount(), c.drawings);
    }
    // This image carries no picture at all, unlike every image in the cases above.
    EXPECT_TRUE(b.imgOpenCut->Bitmap().IsEmpty());
    // The user picture's fill bitmap keeps its own 283 × 212 size; the 50 × 50 rectangle it fills
    // does not resize it.
    EXPECT_EQ(b.rectUserImage->Fill().Bitmap().Bitmap.Width(), 283);
    EXPECT_EQ(b.rectUserImage->Fill().Bitmap().Bitmap.Height(), 212);
    EXPECT_EQ(w.form->img1->Bitmap().Width(), 28);
}

// The frame built alone (not inside the main window) shows its own pictures.
TEST(TitleBarConstruction, FrameAloneShowsItsOwnPictures) {
    TestApp t;
    auto* bar = new TfraTitleBar(t.app.get());
    // For the same three images, these source names differ from the ones the MainWindow cases
    // above expect.
    EXPECT_EQ(bar->imgNewCopy->Bitmap().SourceName(), "add-folder-to-archive.png");
    EXPECT_EQ(bar->imgNewCut->Bitmap().SourceName(), "gtk-preferences.png");
    EXPECT_EQ(bar->imgNewDel->Bitmap().SourceName(), "color-line.png");
    delete bar;
}

}  // namespace
