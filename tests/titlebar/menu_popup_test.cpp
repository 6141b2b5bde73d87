// The menu past the window's edges: a small window shows its panels in
// popups that look as the panels do inside a window, take the pointer as
// the window does, and go with the menu, a window move or a minimise.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>

#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// The real main window, 320 x 120, on a display that shows popups.
struct SmallWindow : MainWindow {
    TfraTitleBar& b = bar();
    Pointer p = pointer();
    explicit SmallWindow(double scale, int width = 320, int height = 120) : MainWindow(true, scale) {
        platform.SetShowsPopups(true);
        form->SetClientSize(width, height);
        window().Paint(0);
    }
    // 文件 open, and the cascade of 新建.
    void OpenNewCascade() {
        p.PressOn(b.lblFile);
        p.MoveTo(b.rect_ITEM_FileNew);
        window().Paint(0);
    }
};

// Device pixels of an image, as text, inside a rectangle of it.
std::string PixelsIn(cairo_surface_t* image, int left, int top, int width, int height) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::string out;
    for (int y = top; y < top + height; ++y)
        out.append(reinterpret_cast<const char*>(data + y * stride + left * 4), size_t(width) * 4);
    return out;
}

TEST(MenuPopups, APanelThatDoesNotFitLooksInItsPopupAsInsideAWindow) {
    for (const double scale : {1.0, 1.5, 2.0}) {
        SmallWindow small(scale);
        small.OpenNewCascade();
        const auto& popups = small.window().Popups();
        ASSERT_EQ(popups.size(), 2u) << scale;
        EXPECT_EQ(popups[0].area.Control, small.b.rect_SMBG_File);
        EXPECT_EQ(popups[0].area.Parent, -1);
        EXPECT_EQ(popups[1].area.Control, small.b.rect_SMBG_FileNew);
        EXPECT_EQ(popups[1].area.Parent, 0);
        // The same menu in a window large enough holds it: no popups, and
        // the panels' insides are the same pixels (their one-pixel edges
        // blend with whatever lies beneath).
        SmallWindow tall(scale, 400, 400);
        tall.OpenNewCascade();
        EXPECT_TRUE(tall.window().Popups().empty()) << scale;
        for (const auto& popup : popups) {
            const TRectF shown = OnDevicePixels(popup.area.Rect, scale);
            const int inset = int(std::ceil(2 * scale));
            const int w = cairo_image_surface_get_width(popup.image.get()) - 2 * inset;
            const int h = cairo_image_surface_get_height(popup.image.get()) - 2 * inset;
            EXPECT_EQ(PixelsIn(popup.image.get(), inset, inset, w, h),
                      PixelsIn(tall.window().Frame(), int(std::lround(shown.Left * scale)) + inset,
                               int(std::lround(shown.Top * scale)) + inset, w, h))
                << scale << " " << popup.area.Control->Name();
        }
    }
}

TEST(MenuPopups, TheHandlersGetThePointerPastTheEdgeAsInsideTheWindow) {
    SmallWindow w(1);
    std::string chosen;
    struct TLog : TObject {
        std::string* to;
        void Chosen(TTitleBar&, const std::string& item) { *to = item; }
    } log;
    log.to = &chosen;
    w.b.OnItemChosen = TItemChosenEvent(&log, &TLog::Chosen);
    w.OpenNewCascade();
    // 新建-剪切 lies below the window's bottom edge and across its right
    // edge; the pointer goes to a part of it past both.
    const TRectF item = w.b.rect_ITEM_NewCut->AbsoluteRect();
    ASSERT_GE(item.Top, 120);
    ASSERT_GT(item.Right, 340);
    w.p.MoveTo({340, (item.Top + item.Bottom) / 2});
    EXPECT_EQ(w.b.HighlightedMenuItem(), w.b.rect_ITEM_NewCut);
    w.p.Click();
    EXPECT_EQ(chosen, "rect_ITEM_NewCut");
    w.window().Paint(0);
    EXPECT_TRUE(w.window().Popups().empty());
}

TEST(MenuPopups, NoPopupOutlivesItsMenu) {
    struct Case {
        const char* what;
        void (*end)(SmallWindow&);
    };
    const Case cases[] = {
        {"Escape twice", [](SmallWindow& w) { w.window().KeyPress(vkEscape), w.window().KeyPress(vkEscape); }},
        {"the window loses the keyboard", [](SmallWindow& w) { w.window().SetActive(false); }},
        {"the window manager moves the window", [](SmallWindow& w) { w.window().PlaceAt({500, 300}); }},
        {"the program moves the window", [](SmallWindow& w) { w.form->SetLeft(w.form->Left() + 40); }},
        {"the window is minimised",
         [](SmallWindow& w) { w.window().WindowManagerSetsState(TWindowState::wsMinimized); }},
        {"the window is hidden", [](SmallWindow& w) { w.form->Close(); }},
    };
    for (const Case& c : cases) {
        SmallWindow w(1);
        w.window().SetActive(true);
        w.OpenNewCascade();
        ASSERT_EQ(w.window().Popups().size(), 2u) << c.what;
        c.end(w);
        w.window().Paint(0);
        EXPECT_TRUE(w.window().Popups().empty()) << c.what;
        EXPECT_FALSE(w.b.rect_SMBG_File->Visible()) << c.what;
    }
}

}  // namespace
