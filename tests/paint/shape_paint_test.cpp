// Rectangles, brushes, layers and pictures as they land on pixels.
#include <gtest/gtest.h>

#include "gui/controls/image.h"
#include "gui/controls/shapes.h"
#include "gui/form/internal/form_internal.h"
#include "gui/paint/scaled_copy.h"
#include "tests/paint/paint_fixture.h"

using namespace vostrel;

namespace {

TEST(ShapePaint, FillAndOneSidedStrokeLandOnTheirPixels) {
    PaintFixture f;
    TRectangle* r = AddRect(f.form, f.form, 5, 5, 20, 10, kRed);
    r->Stroke().SetKind(TBrushKind::Solid);
    r->Stroke().SetColor(kBlue);
    r->SetSides(TSide::Bottom);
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

// A lone shape is faded by drawing it fainter instead of through a layer;
// where fill and stroke overlap, only a layer gives the right colour.
TEST(ShapePaint, TranslucentShapeLooksAsThroughALayer) {
    struct Case {
        const char* name;
        bool fill, stroke;
        uint32_t inside, bottomRow;  // before fading; 0 stands for the background
    };
    const Case cases[] = {
        {"fill only", true, false, kRed, kRed},
        {"stroke only", false, true, 0, kBlue},
        {"stroke over fill", true, true, kRed, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintFixture f;
        TRectangle* r = AddRect(f.form, f.form, 10, 10, 40, 20, kRed);
        r->Fill().SetKind(c.fill ? TBrushKind::Solid : TBrushKind::None);
        r->Stroke().SetKind(c.stroke ? TBrushKind::Solid : TBrushKind::None);
        r->Stroke().SetColor(kBlue);
        r->Stroke().SetThickness(2);
        r->SetSides(TSide::Bottom);
        r->SetOpacity(0.5f);
        f.Paint();
        auto faded = [&](uint32_t color) { return color ? Mix(color, f.background, 0.5) : f.background; };
        EXPECT_TRUE(Near(f.Pixel(30, 15), faded(c.inside)));
        EXPECT_TRUE(Near(f.Pixel(30, 29), faded(c.bottomRow)));
        EXPECT_EQ(f.Pixel(30, 31), f.background);
    }
}

// The layer of a translucent control reaches as far as its children do,
// wherever the control itself is moved and scaled to.
TEST(ShapePaint, TranslucentLayerTakesInChildrenOutsideTheControl) {
    PaintFixture f;
    TRectangle* outer = AddRect(f.form, f.form, 10, 0, 30, 30, 0);
    outer->Fill().SetKind(TBrushKind::None);
    outer->Scale().SetX(2);
    outer->Scale().SetY(2);
    TRectangle* faded = AddRect(outer, f.form, 0, 5, 10, 10, kRed);  // 10..30 x 10..30 on screen
    faded->SetOpacity(0.5f);
    AddRect(faded, f.form, 12, 0, 8, 10, kBlue);  // 34..50 x 10..30, beyond its parent
    f.Paint();
    EXPECT_TRUE(Near(f.Pixel(20, 20), Mix(kRed, f.background, 0.5)));
    EXPECT_TRUE(Near(f.Pixel(42, 20), Mix(kBlue, f.background, 0.5)));
    EXPECT_EQ(f.Pixel(32, 20), f.background);
}

// A large picture drawn small: the same as cairo's own filter gives, from a
// copy made once per size.
TEST(ShapePaint, PictureDrawnSmallMatchesTheFilterAndIsResampledOnce) {
    // One-pixel red and blue stripes: any resampling worse than averaging
    // shows as red or blue instead of purple.
    TBitmap stripes = MakeBitmap(200, 100, [](int x, int) { return x % 2 ? kBlue : kRed; });
    cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
    cairo_t* cr = cairo_create(expected);
    cairo_scale(cr, 40.0 / 200, 20.0 / 100);
    cairo_set_source_surface(cr, stripes.Surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(expected);
    auto expectedAt = [&](int x, int y) {
        const unsigned char* row = cairo_image_surface_get_data(expected) + y * cairo_image_surface_get_stride(expected);
        return reinterpret_cast<const uint32_t*>(row)[x];
    };

    PaintFixture f;
    TRectangle* r = AddRect(f.form, f.form, 10, 10, 40, 20, 0);
    r->Fill().SetKind(TBrushKind::Bitmap);
    r->Fill().SetBitmap(stripes);
    r->Fill().SetWrapMode(TWrapMode::TileStretch);
    auto* img = new TImage(f.form);
    img->SetParent(f.form);
    img->SetBounds(10, 35, 40, 20);
    img->SetWrapMode(TImageWrapMode::Stretch);
    img->SetBitmap(stripes);
    f.Paint();
    for (int y = 0; y < 20; y += 3)
        for (int x = 0; x < 40; x += 3) {
            SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
            EXPECT_TRUE(Near(f.Pixel(10 + x, 10 + y), expectedAt(x, y), 3)) << "brush";
            EXPECT_TRUE(Near(f.Pixel(10 + x, 35 + y), expectedAt(x, y), 3)) << "image";
        }
    cairo_surface_destroy(expected);

    cairo_surface_t* copy = ScaledCopy(stripes, 40, 20);
    ASSERT_NE(copy, nullptr);
    f.Paint();
    EXPECT_EQ(ScaledCopy(stripes, 40, 20), copy) << "drawn again at the same size, the copy is reused";
    EXPECT_NE(ScaledCopy(stripes, 20, 10), copy);
}

// A picture with larger drawings of itself (each here in a colour of its
// own) is drawn from the smallest that has the device pixels it covers,
// by an image and by a bitmap brush alike; bytes that are no larger
// drawing are refused, and one that does not decode leaves the first.
TEST(ShapePaint, PictureIsDrawnFromTheDrawingMadeForItsDeviceSize) {
    constexpr uint32_t kGreen = 0xFF00FF00;
    auto png = [](int side, uint32_t colour) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, (colour >> 16 & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_destroy(cr);
        std::string bytes = PngBytes(s);
        cairo_surface_destroy(s);
        return bytes;
    };
    TBitmap picture;
    ASSERT_TRUE(picture.LoadFromPng(png(28, kRed)));
    EXPECT_FALSE(picture.AddLargerPng(png(14, kBlue))) << "smaller";
    EXPECT_FALSE(picture.AddLargerPng("not a picture"));
    ASSERT_TRUE(picture.AddLargerPng(png(112, kBlue)));
    ASSERT_TRUE(picture.AddLargerPng(png(56, kGreen)));
    EXPECT_EQ(picture.Width(), 28) << "the size stays the first drawing's";

    struct Case {
        double scale;  // the 26-pixel image covers 26 x scale device pixels
        uint32_t drawn;
    };
    const Case cases[] = {{1, kRed}, {1.5, kGreen}, {2, kGreen}, {2.25, kBlue}, {4, kBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        TOffscreenPlatform platform(1920, 1080, c.scale);
        TApplication app{platform};
        auto* form = new TForm(&app);
        form->SetClientSize(60, 30);
        form->Show();
        auto* img = new TImage(form);
        img->SetParent(form);
        img->SetBounds(0, 0, 26, 26);
        img->SetWrapMode(TImageWrapMode::Stretch);
        img->SetBitmap(picture);
        TRectangle* r = AddRect(form, form, 30, 0, 26, 26, 0);
        r->Fill().SetKind(TBrushKind::Bitmap);
        r->Fill().SetBitmap(picture);
        r->Fill().SetWrapMode(TWrapMode::TileStretch);
        auto& window = static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form));
        window.Paint(0);
        cairo_surface_t* frame = window.Frame();
        auto at = [&](double x, double y) {
            const unsigned char* row =
                cairo_image_surface_get_data(frame) + int(y * c.scale) * cairo_image_surface_get_stride(frame);
            return reinterpret_cast<const uint32_t*>(row)[int(x * c.scale)] | 0xFF000000u;
        };
        EXPECT_EQ(at(13, 13), c.drawn) << "image";
        EXPECT_EQ(at(43, 13), c.drawn) << "brush";
    }

    TBitmap broken;
    ASSERT_TRUE(broken.LoadFromPng(png(28, kRed)));
    ASSERT_TRUE(broken.AddLargerPng(png(56, kGreen).substr(0, 40)));
    EXPECT_EQ(broken.SourceCount(), 2);
    EXPECT_EQ(broken.SourceFor(52, 52), broken.Surface());
}

// Pictures are decoded when first used; bytes that only look like a PNG
// leave an empty picture that draws nothing.
TEST(ShapePaint, PictureThatDoesNotDecodeDrawsNothing) {
    TBitmap good = MakeBitmap(4, 4, [](int, int) { return kRed; });
    const std::string png = PngBytes(good.Surface());
    TBitmap notPng;
    EXPECT_FALSE(notPng.LoadFromPng("GIF89a and more bytes than a header"));
    EXPECT_TRUE(notPng.IsEmpty());

    TBitmap truncated;
    ASSERT_TRUE(truncated.LoadFromPng(png.substr(0, 40), "cut.png")) << "the header alone looks right";
    const TBitmap shared = truncated;
    EXPECT_TRUE(shared.IsEmpty());
    EXPECT_EQ(truncated.Width(), 0);
    PaintFixture f;
    auto* img = new TImage(f.form);
    img->SetParent(f.form);
    img->SetBounds(10, 10, 20, 20);
    img->SetBitmap(truncated);
    f.Paint();
    EXPECT_EQ(f.CountPixels(f.background), f.width * f.height);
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
        auto expected = [&](uint32_t color) { return color == kNone ? f.background : color; };
        EXPECT_EQ(f.Pixel(12, 14), expected(c.aboveMiddle));
        EXPECT_EQ(f.Pixel(12, 30), expected(c.left));
        EXPECT_EQ(f.Pixel(48, 30), expected(c.right));
    }
}

}  // namespace
