// Rectangles, brushes, layers and pictures as they land on pixels.
#include <gtest/gtest.h>

#include "gui/controls/image.h"
#include "gui/controls/shapes.h"
#include "tests/paint/paint_fixture.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

TRectangle* AddRect(TFmxObject* parent, TComponent* owner, float x, float y, float w, float h, uint32_t fill) {
    auto* r = new TRectangle(owner);
    r->SetParent(parent);
    r->SetBounds(x, y, w, h);
    r->Fill().SetColor(fill);
    r->Stroke().SetKind(TBrushKind::None);
    return r;
}

TEST(ShapePaint, FillAndOneSidedStrokeLandOnTheirPixels) {
    PaintFixture f;
    TRectangle* r = AddRect(f.form, f.form, 5, 5, 20, 10, kRed);
    r->Stroke().SetKind(TBrushKind::Solid);
    r->Stroke().SetColor(kBlue);
    r->SetSides(uint8_t(TSide::Bottom));
    f.Paint();

    EXPECT_EQ(f.Pixel(10, 14), kBlue) << "the bottom row is the stroke";
    EXPECT_EQ(f.Pixel(5, 14), kBlue) << "a square corner of the stroke is covered";
    EXPECT_EQ(f.Pixel(24, 14), kBlue);
    EXPECT_EQ(f.Pixel(10, 13), kRed) << "a 1-pixel stroke covers one row only";
    EXPECT_EQ(f.Pixel(10, 5), kRed) << "no stroke on top";
    EXPECT_EQ(f.Pixel(5, 10), kRed) << "no stroke on the left";
    EXPECT_EQ(f.Pixel(24, 10), kRed) << "no stroke on the right";
    EXPECT_EQ(f.Pixel(10, 15), f.background) << "the stroke lies inside the rectangle";
    EXPECT_EQ(f.Pixel(4, 10), f.background);
}

TEST(ShapePaint, CornerPixelFollowsTheRadii) {
    struct Case {
        float xr, yr;
        bool cornerFilled;
    };
    for (const Case c : {Case{0, 0, true}, Case{8, 8, false}, Case{8, 0, true}, Case{6, 3, false}}) {
        SCOPED_TRACE(testing::Message() << "radii " << c.xr << "," << c.yr);
        PaintFixture f;
        TRectangle* r = AddRect(f.form, f.form, 10, 10, 30, 20, kRed);
        r->SetXRadius(c.xr);
        r->SetYRadius(c.yr);
        f.Paint();
        EXPECT_EQ(f.Pixel(10, 10), c.cornerFilled ? kRed : f.background);
        EXPECT_EQ(f.Pixel(39, 29), c.cornerFilled ? kRed : f.background);
        EXPECT_EQ(f.Pixel(25, 10), kRed) << "the middle of an edge is filled";
        EXPECT_EQ(f.Pixel(10, 20), kRed);
    }
}

TEST(ShapePaint, BitmapBrushIsStretchedOverTheRectangle) {
    PaintFixture f;
    // Two pixels, red then blue: stretched, each fills half the rectangle.
    TBitmap two = MakeBitmap(2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
    TRectangle* r = AddRect(f.form, f.form, 10, 10, 40, 20, 0);
    r->Fill().SetKind(TBrushKind::Bitmap);
    r->Fill().SetBitmap(two);
    r->Fill().SetWrapMode(TWrapMode::TileStretch);
    f.Paint();
    for (int y : {10, 20, 29}) {
        EXPECT_EQ(f.Pixel(12, y), kRed);
        EXPECT_EQ(f.Pixel(47, y), kBlue);
    }
    EXPECT_EQ(f.Pixel(9, 20), f.background);
    EXPECT_EQ(f.Pixel(50, 20), f.background);
}

TEST(ShapePaint, TranslucentControlAndChildrenBlendAsOneLayer) {
    PaintFixture f;
    TRectangle* parent = AddRect(f.form, f.form, 10, 10, 40, 20, kRed);
    parent->SetOpacity(0.5f);
    AddRect(parent, f.form, 20, 0, 20, 20, kBlue);  // covers the parent's right half
    f.Paint();
    // Half the parent over the background; where the child covers it, only
    // the child shows through, not the red underneath.
    EXPECT_TRUE(Near(f.Pixel(15, 20), Mix(kRed, f.background, 0.5)));
    EXPECT_TRUE(Near(f.Pixel(45, 20), Mix(kBlue, f.background, 0.5)));
    EXPECT_EQ(f.Pixel(55, 20), f.background);
}

TEST(ShapePaint, ImageWrapModesAndMargins) {
    // Red then blue, 2×1: fitted into 40×40 it becomes 40×20, centred.
    constexpr uint32_t kNone = 0;  // stands for the background
    struct Case {
        const char* name;
        TImageWrapMode mode;
        float marginLeft;
        uint32_t aboveMiddle, left, right;
    };
    const Case cases[] = {
        {"fit", TImageWrapMode::Fit, 0, kNone, kRed, kBlue},
        {"stretch", TImageWrapMode::Stretch, 0, kRed, kRed, kBlue},
        {"fit with a left margin", TImageWrapMode::Fit, 20, kNone, kNone, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintFixture f;
        auto* img = new TImage(f.form);
        img->SetParent(f.form);
        img->SetBounds(10, 10, 40, 40);
        img->SetWrapMode(c.mode);
        img->BitmapMargins().SetLeft(c.marginLeft);
        img->SetBitmap(MakeBitmap(2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; }));
        f.Paint();
        auto expected = [&](uint32_t c) { return c == kNone ? f.background : c; };
        EXPECT_EQ(f.Pixel(12, 14), expected(c.aboveMiddle));
        EXPECT_EQ(f.Pixel(12, 30), expected(c.left));
        EXPECT_EQ(f.Pixel(48, 30), expected(c.right));
    }
}

}  // namespace
