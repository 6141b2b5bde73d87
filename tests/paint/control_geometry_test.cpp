// One transform per control: hit testing, the coordinate conversions, the
// visual extent and the painter agree at every scale, a zero one included.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "tests/paint/paint_fixture.h"

namespace {

constexpr uint32_t kGreen = 0xFF00FF00;

struct TScaleCase {
    const char* name;
    TPointF scale;
};

void PrintTo(const TScaleCase& c, std::ostream* os) { *os << c.name; }

class ControlGeometry : public ::testing::TestWithParam<TScaleCase> {};

// A red square with a blue child, at a scale, and a green sibling drawn
// after it. Every pixel centre of the window is asked which control it hits
// and what colour it was painted: hit and drawn must be the same set.
TEST_P(ControlGeometry, HitTestingConversionsAndPaintingAgree) {
    const TScaleCase& c = GetParam();
    PaintFixture f(100, 100);
    TRectangle* square = AddRect(f.form, f.form, 20, 10, 20, 20, kRed);
    TRectangle* child = AddRect(square, f.form, 10, 10, 6, 6, kBlue);
    TRectangle* after = AddRect(f.form, f.form, 90, 90, 10, 10, kGreen);
    square->Scale().Set(c.scale);
    const bool collapsed = c.scale.X == 0 || c.scale.Y == 0;
    f.Paint();

    int squarePixels = 0, childPixels = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const TPointF p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            TPointF local{-1, -1};
            TControl* hit = f.form->ObjectAtPoint(p, &local);
            const uint32_t pixel = f.Pixel(x, y);
            const TControl* drawn = pixel == kRed ? square : pixel == kBlue ? child : pixel == kGreen ? after : nullptr;
            ASSERT_EQ(hit, drawn) << "at " << x << "," << y;
            squarePixels += hit == square;
            childPixels += hit == child;
            if (!hit) continue;
            // The point handed to the control is the conversion's, and it
            // converts back to where the pointer is.
            const TPointF expected = hit->AbsoluteToLocal(p);
            EXPECT_FLOAT_EQ(local.X, expected.X);
            EXPECT_FLOAT_EQ(local.Y, expected.Y);
            const TPointF back = hit->LocalToAbsolute(local);
            EXPECT_NEAR(back.X, p.X, 1e-4);
            EXPECT_NEAR(back.Y, p.Y, 1e-4);
        }

    // The visual extent is exactly what was drawn: the square's ink box.
    const TRectF ink = f.InkBox({0, 0, 80, 80});
    if (collapsed) {
        EXPECT_EQ(squarePixels + childPixels, 0);
        EXPECT_TRUE(ink.Width() < 0) << "nothing of a collapsed subtree is drawn";
        EXPECT_TRUE(square->AbsoluteVisualRect().IsEmpty());
        EXPECT_TRUE(child->AbsoluteVisualRect().IsEmpty());
        // No division by zero: the conversion stays finite and maps back
        // onto the line the control is squeezed into.
        const TPointF l = child->AbsoluteToLocal({31, 22});
        ASSERT_TRUE(std::isfinite(l.X) && std::isfinite(l.Y));
        const TPointF back = child->LocalToAbsolute(l);
        EXPECT_EQ(back.X, c.scale.X == 0 ? 20 : 31.0f);
        EXPECT_EQ(back.Y, c.scale.Y == 0 ? 10 : 22.0f);
    } else {
        EXPECT_GT(squarePixels, 0);
        EXPECT_GT(childPixels, 0);
        EXPECT_EQ(ink, square->AbsoluteVisualRect());
        EXPECT_EQ(ink, square->AbsoluteRect());
    }
    // Whatever the square's scale, what is drawn after it is drawn.
    EXPECT_EQ(f.Pixel(95, 95), kGreen);
}

INSTANTIATE_TEST_SUITE_P(Scales, ControlGeometry,
                         ::testing::Values(TScaleCase{"one", {1, 1}}, TScaleCase{"two", {2, 2}},
                                           TScaleCase{"half", {0.5f, 0.5f}}, TScaleCase{"mixed", {2, 0.5f}},
                                           TScaleCase{"zero", {0, 0}}, TScaleCase{"zeroX", {0, 1}},
                                           TScaleCase{"zeroY", {2, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
