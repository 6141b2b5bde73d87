// The title bar as a host uses it (titlebar/title_bar.h): made with
// Create, its slots, its theme keys, its window-state event, the bar's
// words and the items' state at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/controls/shapes.h"
#include "gui/form/application.h"
#include "gui/loader/layout_loader.h"
#include "tests/support/app_fixture.h"
#include "tests/support/keyboard.h"
#include "titlebar/title_bar.h"

using namespace vostrel;

namespace {

TMenuBuilder NotesMenu() {
    TMenuBuilder menu;
    menu.Menu("mnuFile", "File", vkF)
            .Cascade("itmRecent", "Recent")
                .Item("itmLast", "notes.txt")
            .End()
            .Item("itmQuit", "Quit")
        .Menu("mnuEdit", "Edit", vkE)
            .Item("itmCopy", "Copy")
            .Item("itmPaste", "Paste").Shortcut("Ctrl+V")
        .Menu("mnuHelp", "Help", vkH)
            .Item("itmAbout", "About");
    return menu;
}

// A host's window: a plain form, the bar made with Create, a page under it.
struct NotesWindow : TestApp {
    TForm* form = nullptr;
    TTitleBar* bar = nullptr;
    TRectangle* page = nullptr;
    std::vector<std::string> chosen;
    explicit NotesWindow(bool rightToLeft = false) {
        if (rightToLeft) app->SetBiDiMode(TBiDiMode::RightToLeft);
        app->CreateForm(form);
        form->SetClientWidth(640);
        form->SetClientHeight(400);
        bar = TTitleBar::Create(form);
        bar->SetMenu(NotesMenu());
        bar->OnItemChosen = [this](TTitleBar&, const std::string& item) { chosen.push_back(item); };
        page = new TRectangle(form);
        page->SetParent(form);
        page->SetAlign(TAlignLayout::Client);
        form->Show();
        TFormDriver::ApplyPendingStyles(*form);
        window().SetActive(true);
    }
    TfraTitleBar& frame() { return static_cast<TfraTitleBar&>(*bar); }
    TOffscreenWindow& window() { return *TOffscreenPlatform::WindowOf(*form); }
    TControl* Find(const std::string& name) { return dynamic_cast<TControl*>(bar->FindComponent(name)); }
    std::vector<TControl*> Buttons() { return {frame().lblMinBtn, frame().lblMaxBtn, frame().lblCloseBtn}; }
};

uint32_t PixelAt(cairo_surface_t* frame, int x, int y) {
    cairo_surface_flush(frame);
    const unsigned char* row = cairo_image_surface_get_data(frame) + y * cairo_image_surface_get_stride(frame);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xffffffu;
}

}  // namespace

TEST(TitleBarApi, CreateMakesTheFormsChromeOverItsContent) {
    NotesWindow w;
    EXPECT_EQ(w.form->BorderStyle(), TFmxFormBorderStyle::None);
    EXPECT_EQ(w.bar->Owner(), w.form);
    EXPECT_EQ(w.bar->Align(), TAlignLayout::Top);
    EXPECT_EQ(w.bar->Height(), 64);
    // The page made after it fills what is left below; an open menu's
    // panel hangs over the page, so the bar comes in front of it.
    EXPECT_EQ(w.page->Position().Y(), 64);
    EXPECT_EQ(w.page->Height(), 400 - 64);
    Pointer(*w.form, w.Clock()).PressOn(w.Find("mnuEdit"));
    ASSERT_TRUE(w.Find("mnuEditMenu")->Visible());
    EXPECT_EQ(w.form->Children(w.form->ChildrenCount() - 1), w.bar);
    EXPECT_EQ(w.bar->MinimumWindowSize().Y, 64);
}

TEST(TitleBarApi, WindowStateEventOncePerChange) {
    NotesWindow w;
    std::vector<TWindowState> seen;
    w.bar->OnWindowStateChanged = [&](TTitleBar& bar, TWindowState s) {
        EXPECT_EQ(&bar, w.bar);
        seen.push_back(s);
    };
    Pointer(*w.form, w.Clock()).ClickOn(w.frame().lblMaxBtn);              // the bar's button
    w.window().WindowManagerSetsState(TWindowState::wsMinimized);           // the window manager
    w.window().WindowManagerSetsState(TWindowState::wsMinimized);           // no change
    w.form->SetWindowState(TWindowState::wsNormal);                         // the program
    w.window().SetRefusesStates(true);                                      // asked, refused: no change
    w.form->SetWindowState(TWindowState::wsMaximized);
    w.app->HandleMessage();
    EXPECT_EQ(seen, (std::vector<TWindowState>{TWindowState::wsMaximized, TWindowState::wsMinimized,
                                               TWindowState::wsNormal}));
}

TEST(TitleBarApi, TheBarIsReadInTheHostsWords) {
    NotesWindow w;
    TfraTitleBar& b = w.frame();
    EXPECT_EQ(b.lblMinBtn->AccessibleName(), "Minimise");
    EXPECT_EQ(b.lblMaxBtn->AccessibleName(), "Maximise");
    EXPECT_EQ(b.lblCloseBtn->AccessibleName(), "Close");
    EXPECT_EQ(b.lblCloseBtn->Hint(), "Close");
    EXPECT_EQ(b.rectUserImage->AccessibleName(), "User picture");
    ASSERT_NE(b.MoreMenusLabel(), nullptr);
    EXPECT_EQ(b.MoreMenusLabel()->AccessibleName(), "More menus");

    TTitleBarTexts texts;
    texts.minimise = {"Réduire", "Réduire la fenêtre"};
    texts.maximise = {"Agrandir", ""};
    texts.restore = {"Restaurer", "Restaurer la taille"};
    texts.close = {"Fermer", "Fermer"};
    texts.userPicture = "Photo de l'utilisateur";
    texts.windowMenu = "Menu de la fenêtre";
    texts.moreMenus = "Autres menus";
    w.bar->SetTexts(texts);
    EXPECT_EQ(w.bar->Texts(), texts);
    EXPECT_EQ(b.lblMinBtn->AccessibleName(), "Réduire");
    EXPECT_EQ(b.lblMinBtn->Hint(), "Réduire la fenêtre");
    EXPECT_EQ(b.lblMaxBtn->Hint(), "");
    EXPECT_EQ(b.rectUserImage->AccessibleName(), "Photo de l'utilisateur");
    EXPECT_EQ(b.MoreMenusLabel()->AccessibleName(), "Autres menus");
    w.form->SetWindowState(TWindowState::wsMaximized);
    EXPECT_EQ(b.lblMaxBtn->AccessibleName(), "Restaurer");
    EXPECT_EQ(b.lblMaxBtn->Hint(), "Restaurer la taille");
    // The bar's own window menu says the same.
    w.bar->ShowWindowMenu({200, 40});
    ASSERT_NE(w.Find("itmWindowClose"), nullptr);
    EXPECT_EQ(w.Find("itmWindowClose")->AccessibleName(), "Fermer");
    EXPECT_EQ(w.Find("itmWindowRestore")->AccessibleName(), "Restaurer");
    EXPECT_EQ(w.Find("pnlWindowMenu")->AccessibleName(), "Menu de la fenêtre");
    // Words given while the menu exists reach it too.
    texts.windowMenu = "Fenêtre";
    texts.close.name = "Quitter";
    w.bar->SetTexts(texts);
    EXPECT_EQ(w.Find("pnlWindowMenu")->AccessibleName(), "Fenêtre");
    EXPECT_EQ(w.Find("itmWindowClose")->AccessibleName(), "Quitter");
}

TEST(TitleBarApi, ShippedWindowIsReadInChinese) {
    MainWindow w;
    EXPECT_EQ(w.bar().rectUserImage->AccessibleName(), "用户头像");
    EXPECT_EQ(w.bar().Texts().windowMenu, "窗口菜单");
    EXPECT_EQ(w.bar().lblMinBtn->AccessibleName(), "最小化");
    EXPECT_EQ(w.bar().lblMaxBtn->AccessibleName(), "最大化");
    EXPECT_EQ(w.bar().lblCloseBtn->AccessibleName(), "关闭");
    EXPECT_EQ(w.bar().Texts().restore.name, "还原");
}

TEST(TitleBarApi, ItemStateAtRunTime) {
    NotesWindow w;
    EXPECT_TRUE(w.bar->IsItemEnabled("itmCopy"));
    EXPECT_FALSE(w.bar->IsItemEnabled("mnuEdit"));  // a menu on the bar is no item
    EXPECT_FALSE(w.bar->IsItemEnabled("nothing"));
    w.bar->SetItemEnabled("itmCopy", false);
    EXPECT_FALSE(w.bar->IsItemEnabled("itmCopy"));
    w.bar->SetItemEnabled("itmCopy", true);

    EXPECT_EQ(w.bar->ItemShortcut("itmPaste"), "Ctrl+V");
    EXPECT_EQ(w.bar->ItemShortcut("itmCopy"), "");
    w.bar->SetItemShortcut("itmCopy", "ctrl+shift+c");
    EXPECT_EQ(w.bar->ItemShortcut("itmCopy"), "Ctrl+Shift+C");
    w.bar->SetItemShortcut("itmPaste", "");
    EXPECT_EQ(w.bar->ItemShortcut("itmPaste"), "");
    EXPECT_THROW(w.bar->SetItemShortcut("itmCopy", "Ctrl+"), ELayoutError);
    EXPECT_EQ(w.bar->ItemShortcut("itmCopy"), "Ctrl+Shift+C");  // left as it was

    w.window().KeyPress('C', TShiftState::ssCtrl | TShiftState::ssShift);
    w.window().KeyPress('V', TShiftState::ssCtrl);  // no shortcut any more
    EXPECT_EQ(w.chosen, std::vector<std::string>{"itmCopy"});
    // The panel grew to hold the new shortcut beside the item's text.
    auto* copyKeys = dynamic_cast<TLabel*>(w.Find("itmCopyShortcut"));
    ASSERT_NE(copyKeys, nullptr);
    EXPECT_GT(copyKeys->Width(), 0);
    EXPECT_EQ(copyKeys->TextSettings().FontColor(), 0x99FFFFFFu);
}

// A control in each slot, left to right and right to left: the start slot
// beside the menus on their side away from the picture, the end slot
// against the caption buttons, the caption clear of it, and the window's
// least width growing with it.
TEST(TitleBarApi, SlotsTakePartInTheArrangement) {
    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        NotesWindow w(rtl);
        const float before = w.bar->MinimumWindowSize().X;
        auto* start = new TRectangle(w.form);
        start->SetWidth(40);
        start->SetAlign(TAlignLayout::Left);
        start->SetParent(w.bar->StartSlot());
        auto* end = new TRectangle(w.form);
        end->SetWidth(50);
        end->SetAlign(TAlignLayout::Right);
        end->SetParent(w.bar->EndSlot());

        std::vector<float> menuLefts, menuRights, buttonLefts, buttonRights;
        for (const char* name : {"mnuFile", "mnuEdit", "mnuHelp"}) {
            menuLefts.push_back(w.Find(name)->AbsoluteRect().Left);
            menuRights.push_back(w.Find(name)->AbsoluteRect().Right);
        }
        for (TControl* b : w.Buttons()) {
            buttonLefts.push_back(b->AbsoluteRect().Left);
            buttonRights.push_back(b->AbsoluteRect().Right);
        }
        const TRectF s = start->AbsoluteRect(), e = end->AbsoluteRect();
        EXPECT_EQ(s.Width(), 40);
        EXPECT_EQ(e.Width(), 50);
        if (!rtl) {
            EXPECT_EQ(s.Left, *std::max_element(menuRights.begin(), menuRights.end()));
            EXPECT_EQ(e.Right, *std::min_element(buttonLefts.begin(), buttonLefts.end()));
        } else {
            EXPECT_EQ(s.Right, *std::min_element(menuLefts.begin(), menuLefts.end()));
            EXPECT_EQ(e.Left, *std::max_element(buttonRights.begin(), buttonRights.end()));
        }
        // The slots' rows: the start slot the menus', the end slot the buttons'.
        EXPECT_EQ(s.Top, w.Find("mnuFile")->AbsoluteRect().Top);
        EXPECT_EQ(e.Top, w.frame().lblCloseBtn->AbsoluteRect().Top);
        const TRectF caption = w.frame().lblTitleText->AbsoluteRect();
        const float captionLeft = caption.Left + w.frame().lblTitleText->Margins().Left();
        const float captionRight = caption.Right - w.frame().lblTitleText->Margins().Right();
        EXPECT_TRUE(captionRight <= e.Left || captionLeft >= e.Right) << captionLeft << ".." << captionRight;
        EXPECT_EQ(w.bar->MinimumWindowSize().X, before + 2 * 50);
        EXPECT_EQ(w.window().MinimumClientSize().X, int(std::ceil(before + 2 * 50)));
        // Taken out, the room is given back.
        delete end;
        EXPECT_EQ(w.bar->MinimumWindowSize().X, before);
    }
}

TEST(TitleBarApi, ThemeGivesTheBarsHeightAndColours) {
    NotesWindow w;
    constexpr const char* kTheme = R"(vostrel style 1
TitleBar.Height = 48
TitleBar.Background = #FF204080
TitleBar.Opacity = 1
TitleBar.Text = #FF102030
Menu.Background = #FFF0F0E0
Menu.Text = #FF101010
Menu.Highlight = #40FF8000
)";
    ASSERT_TRUE(w.app->StyleManager().SetStyleFromText(kTheme, "notes.style"));
    TFormDriver::ApplyPendingStyles(*w.form);
    EXPECT_EQ(w.bar->Height(), 48);
    EXPECT_EQ(w.page->Position().Y(), 48);
    EXPECT_EQ(w.bar->MinimumWindowSize().Y, 48);
    EXPECT_EQ(w.frame().lblCloseBtn->Height(), 24);
    EXPECT_EQ(w.frame().lblCloseBtn->Width(), 24);
    EXPECT_EQ(dynamic_cast<TLabel*>(w.Find("mnuEdit"))->TextSettings().FontColor(), 0xFF102030u);
    auto* panel = dynamic_cast<TRectangle*>(w.Find("mnuEditMenu"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Fill().Color(), 0xFFF0F0E0u);
    EXPECT_EQ(dynamic_cast<TLabel*>(w.Find("itmCopyText"))->TextSettings().FontColor(), 0xFF101010u);
    EXPECT_EQ(w.frame().ItemShortcut("itmPaste"), "Ctrl+V");
    EXPECT_EQ(dynamic_cast<TLabel*>(w.Find("itmPasteShortcut"))->TextSettings().FontColor(), 0x99101010u);

    // Painted: the band in its colour, above any text.
    ASSERT_TRUE(w.window().Paint(w.platform.Clock().NowMicros()));
    EXPECT_EQ(PixelAt(w.window().Frame(), 150, 3), 0x204080u);
    // A lit item takes the highlight.
    PressWithAlt(w.window(), vkE);  // opens Edit with its first item lit
    ASSERT_EQ(w.frame().HighlightedMenuItem(), w.Find("itmCopy"));
    EXPECT_EQ(dynamic_cast<TRectangle*>(w.Find("itmCopy"))->Fill().Color(), 0x40FF8000u);
}
