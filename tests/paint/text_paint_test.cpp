// Text through pango, and where labels take their font from. The drawn
// fallbacks for missing fonts: font_fallback_test.cpp.
#include <gtest/gtest.h>

#include "gui/controls/label.h"
#include "gui/controls/shapes.h"
#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"
#include "tests/paint/paint_fixture.h"

using namespace vostrel;

namespace {

// Adds a TText to the fixture's form at r's left and top with r's size, and sets its font family,
// size and both alignments.
TText* AddText(PaintFixture& f, const std::string& text, const std::string& family, float size, TRectF r,
               TTextAlign horz, TTextAlign vert) {
    auto* t = new TText(f.form);
    t->SetParent(f.form);
    t->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    t->SetText(text);
    t->TextSettings().SetFontFamily(family);
    t->TextSettings().SetFontSize(size);
    t->TextSettings().SetHorzAlign(horz);
    t->TextSettings().SetVertAlign(vert);
    return t;
}

// The midpoints of the rectangle's edges, used to compare where the ink sits with where the
// rectangle is.
float CentreX(const TRectF& r) { return (r.Left + r.Right) / 2; }
float CentreY(const TRectF& r) { return (r.Top + r.Bottom) / 2; }

// For each horizontal alignment, vertically centred CJK text must ink only inside its rectangle
// and sit against the left edge, the centre or the right edge.
TEST(TextPaint, CjkTextInksItsRectAtTheAlignment) {
    const TRectF rect{20, 10, 220, 70};
    struct Case {
        TTextAlign horz;
        const char* name;
    };
    for (const Case c : {Case{TTextAlign::Leading, "leading"}, Case{TTextAlign::Center, "centre"},
                         Case{TTextAlign::Trailing, "trailing"}}) {
        SCOPED_TRACE(c.name);
        PaintFixture f(240, 80);
        AddText(f, "文件编辑", kTestFamily, 24, rect, c.horz, TTextAlign::Center);
        f.Paint();
        const TRectF ink = f.InkBox({0, 0, 240, 80});
        ASSERT_FALSE(ink.IsEmpty()) << "the text drew nothing";
        EXPECT_TRUE(ink.Intersect(rect) == ink) << "ink outside the rect";
        // Four CJK characters at 24 px are close to 96 px wide.
        EXPECT_NEAR(ink.Width(), 96, 8);
        EXPECT_NEAR(CentreY(ink), CentreY(rect), 2);
        switch (c.horz) {
            // The edge tolerances of 3 px are wider than the 2 px for centres, since glyph ink
            // need not reach its advance box.
            case TTextAlign::Leading: EXPECT_NEAR(ink.Left, rect.Left, 3); break;
            case TTextAlign::Center: EXPECT_NEAR(CentreX(ink), CentreX(rect), 2); break;
            case TTextAlign::Trailing: EXPECT_NEAR(ink.Right, rect.Right, 3); break;
        }
    }
}

// The ink's top must move down from leading to centre to trailing; leading starts within 8 px of
// the top, and trailing ends within 8 px of the bottom.
TEST(TextPaint, VerticalAlignmentMovesTheInk) {
    const TRectF rect{10, 10, 110, 110};
    float tops[3];
    const TTextAlign aligns[] = {TTextAlign::Leading, TTextAlign::Center, TTextAlign::Trailing};
    for (int i = 0; i < 3; ++i) {
        PaintFixture f(120, 120);
        AddText(f, "提示", kTestFamily, 20, rect, TTextAlign::Center, aligns[i]);
        f.Paint();
        const TRectF ink = f.InkBox({0, 0, 120, 120});
        ASSERT_FALSE(ink.IsEmpty());
        tops[i] = ink.Top;
        if (aligns[i] == TTextAlign::Leading) {
            EXPECT_LT(ink.Top, rect.Top + 8);
        } else if (aligns[i] == TTextAlign::Trailing) {
            EXPECT_GT(ink.Bottom, rect.Bottom - 8);
        }
    }
    EXPECT_LT(tops[0], tops[1]);
    EXPECT_LT(tops[1], tops[2]);
}

// The rectangle is 60 px wide, and twelve characters at 16 px take about 192 px, so wrapping needs
// at least three lines and must keep the ink inside the right edge.
TEST(TextPaint, WordWrapBreaksLinesWithinTheWidth) {
    const TRectF rect{10, 10, 70, 110};
    PaintFixture f(120, 120);
    TText* t = AddText(f, "文件编辑帮助提示文件编辑", kTestFamily, 16, rect, TTextAlign::Leading, TTextAlign::Leading);
    t->TextSettings().SetWordWrap(true);
    f.Paint();
    const TRectF ink = f.InkBox({0, 0, 120, 120});
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_LE(ink.Right, rect.Right);
    EXPECT_GT(ink.Height(), 40) << "twelve characters at 16 px need three or more lines in 60 px";
}

TEST(TextPaint, LabelTakesStyledMembersFromTheThemeAndTheRestFromItself) {
    // A set without the colour member, so a label using it keeps its own font colour, while
    // AllStyledSettings takes the colour from the theme as well.
    const TStyledSettings familySizeStyle = TStyledSetting::Family | TStyledSetting::Size | TStyledSetting::Style;
    for (bool ownColour : {true, false}) {
        SCOPED_TRACE(ownColour ? "own colour" : "theme colour");
        PaintFixture f(120, 40);
        const uint32_t themeColour = f.form->Theme().TextColor;
        // The label's own colour is red unless the theme's text colour is red, in which case it is
        // blue, so the two cases always expect different colours.
        const uint32_t own = themeColour == 0xFFFF0000 ? 0xFF0000FF : 0xFFFF0000;
        auto* label = new TLabel(f.form);
        label->SetParent(f.form);
        label->SetBounds(0, 0, 120, 40);
        label->SetText("文件");
        label->SetStyledSettings(ownColour ? familySizeStyle : AllStyledSettings);
        label->TextSettings().SetFontFamily(kTestFamily);
        label->TextSettings().SetFontColor(own);
        f.Paint();
        // The most covered pixel, the one furthest from the background, shows the colour.
        auto distance = [&](uint32_t p) {
            int d = 0;
            for (int shift = 0; shift < 24; shift += 8)
                d += std::abs(int((p >> shift) & 0xFF) - int((f.background >> shift) & 0xFF));
            return d;
        };
        // Antialiased glyph edges are blends, so the pixel furthest from the background is taken
        // as a fully covered one; the colour check allows a tolerance of 40.
        uint32_t strongest = f.background;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x)
                if (distance(f.Pixel(x, y)) > distance(strongest)) strongest = f.Pixel(x, y);
        EXPECT_TRUE(Near(strongest, ownColour ? own : themeColour, 40));
    }
}

TEST(TextPaint, MeasureTextGrowsWithTextAndSize) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(s);
    {
        TTheme theme;
        TCanvas canvas(cr, theme);
        const TFont small{kTestFamily, 12, {}}, large{kTestFamily, 24, {}};
        const TPointF one = canvas.MeasureText("文", small);
        const TPointF two = canvas.MeasureText("文件", small);
        const TPointF big = canvas.MeasureText("文件", large);
        // At 12 px one CJK character is about 12 px wide, two are twice that, and doubling the
        // size doubles the width again while the height grows.
        EXPECT_NEAR(one.X, 12, 1.5);
        EXPECT_NEAR(two.X, 2 * one.X, 0.5);
        EXPECT_NEAR(big.X, 2 * two.X, 1);
        EXPECT_GT(big.Y, two.Y);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

}  // namespace
