// Where the bar's parts stand: the desktop's button layout string, the
// caption buttons, picture and menus for each layout in both directions
// (read from the drawn pixels), the window's smallest size, a caption too
// long for the bar, and a right-to-left menu from the keyboard.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "gui/paint/cairo_ptr.h"
#include "gui/paint/canvas.h"
#include "gui/paint/text_cache.h"
#include "tests/support/app_fixture.h"
#include "titlebar/internal/menu_placement.h"

using namespace vostrel;

namespace {

using B = TCaptionButton;

TEST(DecorationLayout, ReadsTheDesktopsString) {
    struct Case {
        const char* text;
        TButtonLayout want;
    };
    const Case cases[] = {
        {":minimize,maximize,close", {{}, {B::Minimise, B::Maximise, B::Close}}},
        {"close,minimize:maximize", {{B::Close, B::Minimise}, {B::Maximise}}},
        {"close:", {{B::Close}, {}}},
        {":", {{}, {}}},
        {"", {{}, {}}},
        // Parts this bar has no button for are passed over.
        {"appmenu:minimize,maximize,close", {{}, {B::Minimise, B::Maximise, B::Close}}},
        {"icon,spacer:spacer,close", {{}, {B::Close}}},
        {"menu:minimize,foo,,maximize,close", {{}, {B::Minimise, B::Maximise, B::Close}}},
        {" close , minimize : maximize ", {{B::Close, B::Minimise}, {B::Maximise}}},
        // A button named twice stays where it was named first.
        {"close,close:close,minimize", {{B::Close}, {B::Minimise}}},
        // No colon: all at the start; after a second colon, nothing.
        {"minimize,close", {{B::Minimise, B::Close}, {}}},
        {"close:maximize:minimize", {{B::Close}, {B::Maximise}}},
        {"Close:MINIMIZE", {{}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDecorationLayout(c.text), c.want);
    }
    EXPECT_EQ(TButtonLayout::Default(), ParseDecorationLayout(":minimize,maximize,close"));
}

// The real main window, left to right or right to left, 900 wide; or a
// plain borderless form with a bar a host made in code.
struct Bar : TestApp {
    TForm* form = nullptr;
    TfraTitleBar* bar = nullptr;
    explicit Bar(bool rightToLeft, bool madeInCode = false) {
        if (rightToLeft) app->SetBiDiMode(TBiDiMode::RightToLeft);
        if (madeInCode) {
            app->CreateForm(form);
            form->SetBorderStyle(TFmxFormBorderStyle::None);
            bar = new TfraTitleBar(form);
            bar->SetParent(form);
            bar->SetAlign(TAlignLayout::Top);
        } else {
            TfrmMain* main = nullptr;
            app->CreateForm(main);
            form = main;
            bar = main->fraTitleBar;
        }
        form->Show();
        TFormDriver::ApplyPendingStyles(*form);
        form->SetClientSize(900, 300);
    }
    TfraTitleBar& b() { return *bar; }
    TOffscreenWindow& window() { return static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form)); }
    std::vector<unsigned char> Paint() {
        TFormDriver::ApplyPendingStyles(*form);
        window().Paint(Clock().NowMicros());
        cairo_surface_t* frame = window().Frame();
        cairo_surface_flush(frame);
        stride = cairo_image_surface_get_stride(frame);
        const unsigned char* d = cairo_image_surface_get_data(frame);
        return {d, d + ptrdiff_t(stride) * cairo_image_surface_get_height(frame)};
    }
    // The bar with nothing on it: what the pixels of its parts differ from.
    std::vector<unsigned char> Bare() {
        b().layMenuUserImage->SetVisible(false);
        b().layMinMaxCloseBar->SetVisible(false);
        std::vector<unsigned char> bare = Paint();
        b().layMenuUserImage->SetVisible(true);
        b().layMinMaxCloseBar->SetVisible(true);
        return bare;
    }
    int stride = 0;
};

// Pixels inside [x0, x1) x [y0, y1) where a differs from b.
int Ink(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int stride, float x0, float y0,
        float x1, float y1) {
    int n = 0;
    for (int y = int(y0); y < int(y1); ++y)
        for (int x = int(x0); x < int(x1); ++x) {
            const size_t at = size_t(y) * size_t(stride) + size_t(x) * 4;
            if (a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2]) ++n;
        }
    return n;
}

TEST(ButtonLayout, ButtonsPictureAndMenusStandWhereTheLayoutAndDirectionSay) {
    struct Case {
        const char* layout;
        bool rightToLeft;
        std::vector<B> left, right;  // as drawn, from left to right
        bool pictureRight;
        float pictureInset;  // the picture's outer margin
        float captionInset;  // the caption's room starts this far from each edge
    };
    const std::vector<B> all = {B::Minimise, B::Maximise, B::Close};
    const Case cases[] = {
        {":minimize,maximize,close", false, {}, all, false, 7, 96},
        {":minimize,maximize,close", true, {B::Close, B::Maximise, B::Minimise}, {}, true, 7, 96},
        {"close,maximize,minimize:", false, {B::Close, B::Maximise, B::Minimise}, {}, true, 7, 96},
        {"close:", false, {B::Close}, {}, true, 7, 64},
        {":close", true, {B::Close}, {}, true, 7, 64},
        {":", false, {}, {}, false, 7, 64},
        {":", true, {}, {}, true, 7, 64},
        {"close,minimize:maximize", false, {B::Close, B::Minimise}, {B::Maximise}, false, 7 + 64, 128},
        {"close,minimize:maximize", true, {B::Maximise}, {B::Minimise, B::Close}, true, 7 + 64, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + (c.rightToLeft ? " right to left" : " left to right"));
        Bar t(c.rightToLeft);
        TfraTitleBar& b = t.b();
        b.SetButtonLayout(ParseDecorationLayout(c.layout));
        const std::vector<unsigned char> bare = t.Bare();
        const std::vector<unsigned char> drawn = t.Paint();
        const auto ink = [&](float x0, float y0, float x1, float y1) { return Ink(drawn, bare, t.stride, x0, y0, x1, y1); };
        const auto button = [&](B k) { return k == B::Minimise ? b.lblMinBtn : k == B::Maximise ? b.lblMaxBtn : b.lblCloseBtn; };
        // Each button where expected, showing its glyph; no other button shown.
        int shown = 0;
        for (int side = 0; side < 2; ++side) {
            const std::vector<B>& list = side == 0 ? c.left : c.right;
            float x = side == 0 ? 0 : 900 - 32 * float(list.size());
            for (B k : list) {
                SCOPED_TRACE(button(k)->Name());
                EXPECT_TRUE(button(k)->Visible());
                EXPECT_EQ(button(k)->AbsoluteRect().Left, x);
                EXPECT_GT(ink(x + 4, 4, x + 28, 28), 8);
                x += 32;
                ++shown;
            }
        }
        for (TLabel* k : {b.lblMinBtn, b.lblMaxBtn, b.lblCloseBtn}) shown -= k->Visible() ? 1 : 0;
        EXPECT_EQ(shown, 0);
        // The picture on its side, nothing in the mirrored place.
        const float picLeft = c.pictureRight ? 900 - c.pictureInset - 50 : c.pictureInset;
        EXPECT_EQ(b.rectUserImage->AbsoluteRect().Left, picLeft);
        EXPECT_GT(ink(picLeft + 10, 20, picLeft + 40, 50), 400);
        EXPECT_EQ(ink(900 - picLeft - 50 + 10, 34, 900 - picLeft - 10, 50), 0);
        // The menus against it, in reading order (File, Edit, Help).
        const TRectF file = b.lblFile->AbsoluteRect(), edit = b.lblEdit->AbsoluteRect();
        const TRectF help = b.lblHelp->AbsoluteRect();
        const float inner = c.pictureRight ? picLeft - 7 : picLeft + 57;
        if (c.pictureRight) {
            EXPECT_EQ(c.rightToLeft ? file.Right : help.Right, inner);
        } else {
            EXPECT_EQ(c.rightToLeft ? help.Left : file.Left, inner);
        }
        EXPECT_EQ(c.rightToLeft ? edit.Right <= file.Left : edit.Left >= file.Right, true);
        EXPECT_GT(ink(file.Left, 34, file.Right, 62), 20);
        // The caption keeps clear of both sides alike, and so does the window's smallest size.
        EXPECT_EQ(b.lblTitleText->AbsoluteRect().Left, c.captionInset);
        EXPECT_EQ(b.lblTitleText->AbsoluteRect().Right, 900 - c.captionInset);
        const float ellipsis = TCanvas::MeasureTextAlone("…", b.lblTitleText->EffectiveFont(t.form->Theme())).X;
        EXPECT_EQ(t.form->MinimumClientSize().X, int(std::ceil(ellipsis + 2 * c.captionInset)));
    }
}

// A caption far longer than the bar: cut with "…" between the picture and
// the buttons, never under them, and the window may still be made narrow.
TEST(LongCaption, IsCutBeforeTheButtonsAndKeepsTheSmallestWindow) {
    for (const auto& [rightToLeft, madeInCode] : {std::pair{false, false}, {true, false}, {false, true}}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        SCOPED_TRACE(madeInCode ? "a bar made in code" : "the main window's bar");
        Bar t(rightToLeft, madeInCode);
        TfraTitleBar& b = t.b();
        const int narrowest = t.form->MinimumClientSize().X;
        std::string caption;
        for (int i = 0; i < 60; ++i) caption += rightToLeft ? "عنوان طويل جدا " : "A very long caption ";
        caption += rightToLeft ? "نهاية" : "end";
        b.SetCaption(caption);
        EXPECT_EQ(t.form->MinimumClientSize().X, narrowest);
        EXPECT_EQ(b.DrawnCaption(), caption);
        EXPECT_EQ(t.form->Caption(), caption);
        EXPECT_EQ(t.form->AccessibleName(), caption);

        // Against the bar with no caption, its ink stays inside its room;
        // and "…" drawn alone at the room's end is what the long one ends in.
        b.SetCaption(caption);
        const std::vector<unsigned char> long_ = t.Paint();
        b.SetCaption("");
        const std::vector<unsigned char> none = t.Paint();
        const auto ink = [&](const std::vector<unsigned char>& a, float x0, float x1) {
            return Ink(a, none, t.stride, x0, 0, x1, 32);
        };
        EXPECT_EQ(ink(long_, 0, 96), 0);
        EXPECT_EQ(ink(long_, 900 - 96, 900), 0);
        EXPECT_GT(ink(long_, 96, 900 - 96), 500);
        // Drawn up to the room's far end, as the layout cut with "…" to it.
        const TRectF room = b.lblTitleText->AbsoluteRect();
        EXPECT_EQ(room.Left, 96);
        EXPECT_GT(rightToLeft ? ink(long_, 96, 96 + 24) : ink(long_, 900 - 96 - 24, 900 - 96), 4);
        const TCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
        const TCairoContext cr(cairo_create(surface.get()));
        PangoLayout* layout = CachedLayout(cr.get(), caption, b.lblTitleText->EffectiveFont(t.form->Theme()), -1,
                                           TTextAlign::Center, -1, int(room.Width()));
        ASSERT_NE(layout, nullptr);
        EXPECT_TRUE(pango_layout_is_ellipsized(layout));
        EXPECT_LE(pango_layout_get_line_count(layout), 1);
    }
}

// Right to left, Left goes on along the reading and into cascades, Right
// back out of them; panels open leftwards from their openers.
TEST(RightToLeftMenu, KeysAndPanelsGoLeftwards) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        Bar t(rightToLeft);
        TfraTitleBar& b = t.b();
        t.window().SetActive(true);
        t.window().KeyPress(vkF10);
        const auto lit = [&b] { return TitleBarAccess(b).HighlightBar()->Parent(); };
        EXPECT_EQ(lit(), b.lblFile);
        t.window().KeyPress(rightToLeft ? vkLeft : vkRight);
        EXPECT_EQ(lit(), b.lblEdit);
        t.window().KeyPress(rightToLeft ? vkRight : vkLeft);
        EXPECT_EQ(lit(), b.lblFile);
        // File's panel under its label, from its right edge when mirrored.
        t.window().KeyPress(vkDown);
        ASSERT_TRUE(b.rect_SMBG_File->Shown());
        const TRectF label = b.lblFile->AbsoluteRect(), panel = b.rect_SMBG_File->AbsoluteRect();
        EXPECT_EQ(rightToLeft ? panel.Right : panel.Left, rightToLeft ? label.Right : label.Left);
        // The first item, lit as the panel opened, opens its cascade with
        // the key towards it.
        ASSERT_EQ(b.HighlightedMenuItem(), b.rect_ITEM_FileOpen);
        t.window().KeyPress(rightToLeft ? vkLeft : vkRight);
        ASSERT_TRUE(b.rect_SMBG_FileOpen->Shown());
        const TRectF item = b.rect_ITEM_FileOpen->AbsoluteRect(), cascade = b.rect_SMBG_FileOpen->AbsoluteRect();
        if (rightToLeft) {
            EXPECT_EQ(cascade.Right, item.Left + 1);
        } else {
            EXPECT_EQ(cascade.Left, item.Right - 1);
        }
        // Its text reads from the item's right edge, its arrow at the left.
        EXPECT_EQ(b.lblFileOpen->TextSettings().HorzAlign(), rightToLeft ? TTextAlign::Trailing : TTextAlign::Leading);
        t.window().KeyPress(rightToLeft ? vkRight : vkLeft);
        EXPECT_FALSE(b.rect_SMBG_FileOpen->Shown());
        EXPECT_TRUE(b.rect_SMBG_File->Shown());
    }
}

// Right to left, a cascade with no room at its natural side flips to the
// right of its item, and a drop-down slides in from the room's right.
TEST(RightToLeftMenu, PlacementRuleIsTheMirrorImage) {
    const TRectF room{0, 0, 400, 300};
    // A cascade of 150 beside an item at 100..250: left of it fits from 100.
    const TRectF item{100, 40, 250, 72};
    const TRectF left = NaturalMenuPanel(TRectF::FromSize(249, 40, 150, 100), item, true);
    EXPECT_EQ(left.Left, -49);  // overlaps the item by one
    EXPECT_EQ(left.Right, 101);
    // No room to its left (room from 0): the right side, overlapping by one.
    const TRectF flipped = PlaceMenuPanel(TMenuOpening::Beside, left, item, room, true);
    EXPECT_EQ(flipped.Left, 249);
    EXPECT_EQ(flipped.Width(), 150);
    // Room on the left: stays where it opened.
    const TRectF wide{-200, 0, 400, 300};
    EXPECT_EQ(PlaceMenuPanel(TMenuOpening::Beside, left, item, wide, true).Left, -49);
    // A drop-down wider than the room ends at the room's right edge.
    const TRectF label{300, 0, 350, 32};
    const TRectF drop = NaturalMenuPanel(TRectF::FromSize(300, 32, 500, 100), label, true);
    EXPECT_EQ(drop.Right, 350);
    EXPECT_EQ(PlaceMenuPanel(TMenuOpening::Below, drop, label, room, true).Right, 400);
    EXPECT_EQ(PlaceMenuPanel(TMenuOpening::Below, TRectF::FromSize(300, 32, 500, 100), label, room, false).Left, 0);
}

}  // namespace
