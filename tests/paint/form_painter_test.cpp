// The form painter: drawing order, damage, transforms, clipping, styles,
// and the glow effects with their cache.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gui/controls/effects.h"
#include "gui/controls/shapes.h"
#include "gui/form/internal/form_internal.h"
#include "tests/paint/paint_fixture.h"

using namespace vostrel;

namespace {

// Logs its Paint and AfterPaint calls, and counts style lookups.
class TLoggingControl : public TControl {
public:
    TLoggingControl(TComponent* owner, std::vector<std::string>& log) : TControl(owner), fLog(log) {}
    // Paint is logged before the control's children are drawn and AfterPaint after them, which
    // gives the nesting in the expected log.
    void Paint(TCanvas&) override { fLog.push_back(Name() + ".paint"); }
    void AfterPaint(TCanvas&) override { fLog.push_back(Name() + ".after"); }

private:
    // Only a reference is kept, so the vector must stay alive for as long as the control paints.
    std::vector<std::string>& fLog;
};

TEST(FormPainter, DrawsInOrderAndSkipsHiddenAndUndamagedControls) {
    PaintFixture f(100, 100);
    std::vector<std::string> log;
    auto add = [&](TFmxObject* parent, const char* name, float x, float y) {
        auto* c = new TLoggingControl(f.form, log);
        c->SetName(name);
        c->SetParent(parent);
        c->SetBounds(x, y, 20, 20);
        return c;
    };
    TControl* a = add(f.form, "a", 0, 0);
    add(a, "a1", 5, 5);
    // a2 is hidden, so neither its paint nor its after entry appears.
    add(a, "a2", 10, 10)->SetVisible(false);
    // b covers 60..80, wholly outside the 0..40 damage, so it is skipped.
    add(f.form, "b", 60, 60);  // outside the damage below
    // c overlaps a but is added after it, so it is drawn after a's whole subtree: a, a1, a1.after,
    // a.after, then c.
    add(f.form, "c", 10, 10);

    f.Paint({0, 0, 40, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"a.paint", "a1.paint", "a1.after", "a.after", "c.paint", "c.after"}));
}

// Applying the style may change what is drawn; it happens before drawing.
class TStyleHandler : public TObject {
public:
    int calls = 0;
    void Apply(TObject* sender) {
        ++calls;
        // Turning the fill blue lets the test tell from the pixels whether the style ran before
        // drawing.
        static_cast<TRectangle*>(sender)->Fill().SetColor(kBlue);
    }
};

TEST(FormPainter, AppliesStyleBeforeTheFirstDrawOnly) {
    PaintFixture f;
    TStyleHandler handler;
    TRectangle* r = AddRect(f.form, f.form, 10, 10, 20, 20, kRed);
    r->OnApplyStyleLookup = TNotifyEvent(&handler, &TStyleHandler::Apply);
    ASSERT_FALSE(r->StyleApplied());
    f.Paint();
    EXPECT_EQ(f.Pixel(20, 20), kBlue);
    EXPECT_TRUE(r->StyleApplied());
    r->Fill().SetColor(kRed);
    // The style is not applied again: the red set after the first paint survives, and calls stays
    // at 1.
    f.Paint();
    EXPECT_EQ(f.Pixel(20, 20), kRed);
    EXPECT_EQ(handler.calls, 1);
}

TEST(FormPainter, ScaleGrowsAControlFromItsTopLeft) {
    PaintFixture f(80, 80);
    TRectangle* r = AddRect(f.form, f.form, 10, 10, 5, 5, kRed);
    r->Scale().Set({4, 4});
    f.Paint();
    // The top-left stays at 10,10 and the size becomes 5 × 4 = 20, so 10..29 is red and 30 is not.
    EXPECT_EQ(f.CountPixels(kRed), 20 * 20) << "a 5×5 control at scale 4 covers 20×20";
    EXPECT_EQ(f.Pixel(10, 10), kRed);
    EXPECT_EQ(f.Pixel(29, 29), kRed);
    EXPECT_EQ(f.Pixel(30, 30), f.background);
    EXPECT_EQ(f.Pixel(9, 9), f.background);
}

TEST(FormPainter, ClipChildrenDecidesWhetherAChildShowsOutsideItsParent) {
    for (bool clip : {false, true}) {
        SCOPED_TRACE(clip ? "clipped" : "unclipped");
        PaintFixture f(80, 80);
        TRectangle* parent = AddRect(f.form, f.form, 10, 10, 20, 20, kRed);
        parent->SetClipChildren(clip);
        // The child sits at 15,15 inside a parent at 10,10, so on the form it spans 25..45. Pixel
        // 27 is inside the parent's 10..30, while pixel 40 lies outside it.
        AddRect(parent, f.form, 15, 15, 20, 20, kBlue);  // reaches to 45,45 on the form
        f.Paint();
        EXPECT_EQ(f.Pixel(27, 27), kBlue) << "inside the parent the child always shows";
        EXPECT_EQ(f.Pixel(40, 40), clip ? f.background : kBlue);
    }
}

// Freeing a control damages what it covered, children beyond it included,
// so that the next paint of the damage clears it.
TEST(FormPainter, FreedControlIsClearedAtTheNextPaint) {
    PaintFixture f(80, 80);
    TRectangle* parent = AddRect(f.form, f.form, 10, 10, 20, 20, kRed);
    // On the form this child spans 40..50, entirely outside its parent's 10..30, so only damage
    // that covers the children as well clears it.
    AddRect(parent, f.form, 30, 30, 10, 10, kBlue);  // 40..50 on the form
    f.Paint();
    // The damage from setting up and painting is taken and thrown away, so the next TakeDamage
    // holds only what deleting the parent adds.
    TFormDriver::TakeDamage(*f.form);
    delete parent;
    f.Paint(TFormDriver::TakeDamage(*f.form));
    EXPECT_EQ(f.Pixel(20, 20), f.background);
    EXPECT_EQ(f.Pixel(45, 45), f.background);
}

TEST(FormPainter, OnlyTheDamagedAreaIsDrawn) {
    PaintFixture f;
    AddRect(f.form, f.form, 0, 0, 80, 60, kRed);
    f.Paint({10, 10, 20, 20});
    EXPECT_EQ(f.Pixel(15, 15), kRed);
    // A new cairo image surface starts as all zero bytes, so a zero pixel shows the painter did
    // not even fill the background outside the damage.
    EXPECT_EQ(f.Pixel(25, 15), 0u) << "outside the damage the surface is untouched";
    EXPECT_EQ(f.Pixel(15, 5), 0u);
}

TEST(FormPainter, DevicePixelsRoundOutwardInsideTheImage) {
    struct Case {
        TRectF logical;
        double scale;
        TPixelRect device;
    };
    const float nan = std::nanf("");
    // Edges are scaled, then left and top are floored and right and bottom are ceiled. For example
    // 5,7,16,16 at 1.5 gives 7.5,10.5,24,24, which becomes 7,10,24,24, and 0.2 and 10.9 at 2 give
    // 0 and 22. Huge values are clamped to the 100×50 image, and NaN gives an empty rectangle.
    const Case cases[] = {
        {{5, 7, 16, 16}, 1.5, {7, 10, 24, 24}},
        {{0.2f, 0.2f, 10.1f, 10.9f}, 2, {0, 0, 21, 22}},
        {{3, 3, 5, 5}, 1.25, {3, 3, 7, 7}},
        {{-1e9f, -1e9f, 1e9f, 1e9f}, 2, {0, 0, 100, 50}},
        {{nan, nan, nan, nan}, 2, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(DevicePixels(c.logical, c.scale, 100, 50), c.device);
    }
}

// A control whose edges fall between device pixels changes colour: the
// repaint of its rectangle alone must leave the frame as a full repaint
// would, with no stale half-covered pixel along an edge.
TEST(FormPainter, AtAFractionalScaleARepaintCoversEveryPixelItTouches) {
    for (double scale : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(scale);
        TOffscreenPlatform platform(1920, 1080, scale);
        TApplication app{platform};
        auto* form = new TForm(&app);
        form->SetClientSize(40, 30);
        form->Show();
        // At each of these scales some edges of 5,7 to 16,16 fall inside a device pixel; for
        // instance 5 × 1.25 = 6.25.
        TRectangle* r = AddRect(form, form, 5, 7, 11, 9, kRed);
        auto& window = static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form));
        window.Paint(0);
        r->Fill().SetColor(kBlue);
        // The test requires this paint after the colour change to return true.
        ASSERT_TRUE(window.Paint(0));
        const std::string partial = PngBytes(window.Frame());
        // Repainting the form's background damages the whole form, so this paint gives the
        // full-repaint frame to compare with the partial one.
        form->Background()->Repaint();
        window.Paint(0);
        EXPECT_EQ(partial, PngBytes(window.Frame()));
    }
}

struct GlowFixture : PaintFixture {
    TRectangle* rect;
    TGlowEffect* glow;
    GlowFixture() : PaintFixture(80, 80) {
        // A blue rounded rectangle covering 30..50, with a red glow as its child.
        rect = AddRect(form, form, 30, 30, 20, 20, kBlue);
        rect->SetXRadius(4);
        rect->SetYRadius(4);
        glow = new TGlowEffect(form);
        glow->SetParent(rect);
        glow->SetGlowColor(kRed);
        glow->SetSoftness(0.4f);
        glow->SetOpacity(1);
    }
    // How much redder than blue a pixel is, beyond the background's own.
    int Redness(int x, int y) const {
        // Red minus blue for the pixel, less the same for the background, so an untouched pixel
        // scores 0 and a blue one scores below it.
        auto red = [](uint32_t p) { return int((p >> 16) & 0xFF) - int(p & 0xFF); };
        return red(Pixel(x, y)) - red(background);
    }
};

TEST(GlowEffect, GlowsJustOutsideItsParentAndFadesAway) {
    GlowFixture f;
    f.Paint();
    EXPECT_EQ(f.Pixel(40, 40), kBlue) << "the control is drawn over its glow";
    // Each point is just outside one of the rectangle's four edges.
    for (auto [x, y] : {std::pair{28, 40}, {51, 40}, {40, 28}, {40, 51}}) EXPECT_GT(f.Redness(x, y), 60) << x << "," << y;
    EXPECT_GT(f.Redness(27, 40), f.Redness(25, 40)) << "fades with distance";
    // Pixel 22 is 8 pixels left of the rectangle, beyond the glow's extent.
    EXPECT_EQ(f.Pixel(22, 40), f.background) << "nothing beyond the glow's extent";
}

TEST(GlowEffect, DamageCoversTheGlowAndDisablingRemovesIt) {
    GlowFixture f;
    const float e = f.glow->Extent();
    // The visual rectangle grows by the glow's extent on every side.
    EXPECT_EQ(f.rect->AbsoluteVisualRect(), (TRectF{30 - e, 30 - e, 50 + e, 50 + e}));

    // Damage that touches only the glow still draws it.
    f.Paint({24, 30, 30, 50});
    EXPECT_GT(f.Redness(28, 40), 60);

    // Pending damage is cleared so that the next TakeDamage shows only what disabling the glow
    // adds.
    TFormDriver::TakeDamage(*f.form);
    f.glow->SetEnabled(false);
    EXPECT_EQ(TFormDriver::TakeDamage(*f.form), (TRectF{30 - e, 30 - e, 50 + e, 50 + e})) << "the area the glow covered is redrawn";
    f.Paint();
    EXPECT_EQ(f.Pixel(28, 40), f.background);
}

TEST(GlowEffect, UnchangedGlowIsBlurredOnce) {
    GlowFixture f;
    f.Paint();
    const uint32_t first = f.Pixel(28, 40);
    f.Paint();
    f.rect->Position().Set({20, 20});  // moving does not change the glow's picture
    f.Paint();
    // Repainting and moving keep the count at 1, and the pixel that was at 28,40 is now at 18,30
    // after the move by −10,−10.
    EXPECT_EQ(f.glow->BlurCount(), 1);
    EXPECT_EQ(f.Pixel(18, 30), first);

    f.glow->SetGlowColor(0xFF00FF00);
    f.Paint();
    EXPECT_EQ(f.glow->BlurCount(), 2);
    f.rect->SetXRadius(8);
    f.Paint();
    f.rect->SetSize(30, 30);
    f.Paint();
    f.Paint();
    // The colour, the radius and the size each cause one more blur, while the last paint adds
    // none: 1 + 3 = 4.
    EXPECT_EQ(f.glow->BlurCount(), 4);
}

TEST(GlowEffect, InnerGlowIsStrongestAtTheEdgesInside) {
    PaintFixture f(80, 80);
    TRectangle* rect = AddRect(f.form, f.form, 10, 10, 60, 60, 0xFFFFFFFF);
    auto* glow = new TInnerGlowEffect(f.form);
    glow->SetParent(rect);
    glow->SetGlowColor(kRed);
    glow->SetSoftness(0.5f);
    glow->SetOpacity(1);
    f.Paint();
    // The fill is white and the glow red, so a lower green channel means a stronger glow.
    auto green = [&](int x, int y) { return int((f.Pixel(x, y) >> 8) & 0xFF); };
    EXPECT_LT(green(10, 40), 40) << "the edge is close to the glow colour";
    EXPECT_LT(green(10, 40), green(18, 40));
    // The green channel rises from the edge at 10 inward through 18 to 26, so the glow fades
    // toward the centre.
    EXPECT_LT(green(18, 40), green(26, 40));
    EXPECT_EQ(f.Pixel(40, 40), 0xFFFFFFFFu) << "the centre keeps the control's colour";
    EXPECT_EQ(f.Pixel(9, 40), f.background) << "nothing outside the control";
    // One blur for the single paint.
    EXPECT_EQ(glow->BlurCount(), 1);
}

}  // namespace
