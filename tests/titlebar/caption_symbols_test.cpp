// The caption buttons' symbols drawn by the title bar where the symbol font
// is missing.
#include <gtest/gtest.h>

#include "gui/controls/shapes.h"
#include "gui/paint/font_fallback.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/app_fixture.h"
#include "titlebar/internal/caption_symbols.h"

using namespace vostrel;

namespace {

// Centres used to compare the drawn ink's box with the button's rectangle.
float CentreX(const TRectF& r) { return (r.Left + r.Right) / 2; }
float CentreY(const TRectF& r) { return (r.Top + r.Bottom) / 2; }

// Text made with the form as owner, set in the caption symbol family and centred both ways in r,
// so whatever it draws comes from that family's symbols.
void AddSymbolText(PaintFixture& f, const std::string& text, float size, TRectF r) {
    auto* t = new TText(f.form);
    t->SetParent(f.form);
    t->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    t->SetText(text);
    t->TextSettings().SetFontFamily(kCaptionSymbolFamily);
    t->TextSettings().SetFontSize(size);
    t->TextSettings().SetHorzAlign(TTextAlign::Center);
    t->TextSettings().SetVertAlign(TTextAlign::Center);
}

TEST(CaptionSymbols, DrawnCentredAtTheFontSizeWithoutTheFont) {
    // Where a real font of that family is installed, its glyphs are drawn instead of the symbols,
    // so there is nothing to test.
    if (FontFamilyInstalled(kCaptionSymbolFamily)) GTEST_SKIP() << "a real symbol font is installed";
    RegisterCaptionSymbols();
    const TRectF rect{4, 4, 36, 36};  // a 32×32 caption button
    const float size = 11;
    struct Case {
        const char* text;
        bool centred;  // the minimise bar sits low in its box by design
    };
    for (const Case c : {Case{"r", true}, Case{"4", true}, Case{"1", true}, Case{"2", true}, Case{"0", false},
                         Case{"a", true}, Case{"n", true}}) {
        SCOPED_TRACE(c.text);
        PaintFixture f(40, 40);
        AddSymbolText(f, c.text, size, rect);
        f.Paint();
        const TRectF ink = f.InkBox({0, 0, 40, 40});
        ASSERT_FALSE(ink.IsEmpty()) << "nothing drawn";
        // Within the em box centred in the rect, and a fair part of it.
        EXPECT_GE(ink.Left, CentreX(rect) - size / 2 - 1);
        EXPECT_LE(ink.Right, CentreX(rect) + size / 2 + 1);
        EXPECT_GE(ink.Top, CentreY(rect) - size / 2 - 1);
        EXPECT_LE(ink.Bottom, CentreY(rect) + size / 2 + 1);
        // At least half the em box wide, here 5.5, so a speck does not pass.
        EXPECT_GE(ink.Width(), size / 2);
        if (c.centred) {
            EXPECT_NEAR(CentreX(ink), CentreX(rect), 1);
            EXPECT_NEAR(CentreY(ink), CentreY(rect), 1);
        }
    }
    // A fresh fixture, so ink from the last case cannot count.
    PaintFixture f(40, 40);
    AddSymbolText(f, "z", size, rect);
    f.Paint();
    EXPECT_TRUE(f.InkBox({0, 0, 40, 40}).IsEmpty()) << "characters without a symbol draw nothing";
}

TEST(CaptionSymbols, TheTitleBarRegistersThemWhenItIsMade) {
    if (FontFamilyInstalled(kCaptionSymbolFamily)) GTEST_SKIP() << "a real symbol font is installed";
    // Cleared first, so a fallback left by the test above cannot make this one pass.
    SetFontFallback(kCaptionSymbolFamily, nullptr);
    ASSERT_EQ(ActiveFontFallback(kCaptionSymbolFamily), nullptr);
    // Building the main window builds its title bar, which is what must register the symbols.
    MainWindow w;
    EXPECT_EQ(ActiveFontFallback(kCaptionSymbolFamily), &DrawCaptionSymbol);
}

}  // namespace
