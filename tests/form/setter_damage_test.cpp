// Setters that change what is drawn damage the area drawn before and the
// one drawn after, and setting the same value again damages nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "gui/controls/buttons.h"
#include "gui/controls/edit.h"
#include "gui/controls/effects.h"
#include "gui/controls/image.h"
#include "gui/controls/label.h"
#include "gui/controls/list_box.h"
#include "gui/controls/panels.h"
#include "gui/controls/range_controls.h"
#include "gui/controls/selection.h"
#include "gui/controls/shapes.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "tests/support/png_bytes.h"

using namespace vostrel;

namespace {

// One setter under test. Its name names the test instance and is what failures print.
struct TSetterCase {
    std::string name;
    // Builds the control in the form (placed at 50,50 with a child that
    // reaches out of it) and returns it; then the change under test.
    std::function<TControl*(TForm&)> make;
    // Run twice by the test: the first run must damage, the second must not.
    std::function<void(TControl&)> set;
};

// Failures name the case rather than print its bytes.
void PrintTo(const TSetterCase& c, std::ostream* os) { *os << c.name; }

// Builds T at window 50,50, size 40×30, with a rectangle child at local 30,20, size 40×40. The
// child spans window 80..120 by 70..110, past its parent's edge. The optional before step runs
// after the child is added and sets up the state that set then changes.
template <class T>
TSetterCase Case(std::string name, std::function<void(T&)> set, std::function<void(T&)> before = {}) {
    return {std::move(name),
            [before](TForm& form) {
                auto* c = new T(&form);
                c->SetParent(&form);
                c->SetBounds(50, 50, 40, 30);
                auto* outside = new TRectangle(&form);
                outside->SetParent(c);
                outside->SetBounds(30, 20, 40, 40);
                if (before) before(*c);
                return c;
            },
            [set](TControl& c) { set(static_cast<T&>(c)); }};
}

// An empty inner rect counts as covered, so a hidden state (an empty area) never fails the check.
bool Covers(const TRectF& outer, const TRectF& inner) {
    return inner.IsEmpty() || (outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
                               outer.Bottom >= inner.Bottom);
}

// std::to_string prints floats with six decimals, which is enough to read a failing rect.
std::string Text(const TRectF& r) {
    return "{" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom) + "}";
}

class SetterDamage : public ::testing::TestWithParam<TSetterCase> {};

// The steps are: record the area shown, drain damage, apply the setter, and record the area again.
// The damage must be nonempty and cover both areas. Then the same setter runs again and must add
// no damage.
TEST_P(SetterDamage, DamagesOldAndNewAreaOnceAndNothingForTheSameValue) {
    TOffscreenPlatform platform;
    TApplication app{platform};
    auto* form = new TForm(&app);
    form->SetClientSize(300, 300);
    TControl* c = GetParam().make(*form);
    // What shows before: nothing while hidden.
    const TRectF before = c->Shown() ? c->AbsoluteVisualRect() : TRectF{};
    // TakeDamage returns the damage gathered so far and starts afresh, so this drops what building
    // and showing the control produced.
    TFormDriver::TakeDamage(*form);

    GetParam().set(*c);
    const TRectF after = c->Shown() ? c->AbsoluteVisualRect() : TRectF{};
    const TRectF damage = TFormDriver::TakeDamage(*form);
    EXPECT_FALSE(damage.IsEmpty()) << "the change damaged nothing";
    EXPECT_TRUE(Covers(damage, before)) << Text(damage) << " misses the old area " << Text(before);
    EXPECT_TRUE(Covers(damage, after)) << Text(damage) << " misses the new area " << Text(after);

    GetParam().set(*c);
    EXPECT_TRUE(TFormDriver::TakeDamage(*form).IsEmpty()) << "setting the same value again damaged the window";
}

// Returns the control's first TGlowEffect child, creating one if there is none. The before step
// and the setter therefore work on the same glow.
TGlowEffect* GlowOf(TControl& c) {
    for (int i = 0; i < c.ChildrenCount(); ++i)
        if (auto* g = dynamic_cast<TGlowEffect*>(c.Children(i))) return g;
    auto* g = new TGlowEffect(&c);
    g->SetParent(&c);
    return g;
}

// A small picture, loaded once: copies share it, so setting a copy again is
// setting the same picture.
const TBitmap& Picture() {
    // The static local is built once, on first use. Every later copy is then the same picture, so
    // a second SetBitmap is a same-value set.
    static const TBitmap picture = [] {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
        TBitmap b;
        b.LoadFromPng(PngBytes(s), "p.png");
        // The PNG bytes were already taken from the surface, so it is no longer needed.
        cairo_surface_destroy(s);
        return b;
    }();
    return picture;
}

// A default gradient with its first point recolored, so it differs from the brush's starting fill.
TGradient RedGradient() {
    TGradient g;
    g.Points.front().Color = 0xFFFF0000;
    return g;
}

// The last argument names each instance by its name field, so names must be unique and usable as
// test names. Where a case has a before step, it creates the state the setter changes: hidden for
// Show, clipping for ClipOff, an item to select, a value that a new Min or Max moves, or a glow to
// change.
INSTANTIATE_TEST_SUITE_P(
    Setters, SetterDamage,
    ::testing::Values(
        // The control's own.
        Case<TRectangle>("Hide", [](TRectangle& c) { c.SetVisible(false); }),
        Case<TRectangle>("Show", [](TRectangle& c) { c.SetVisible(true); },
                         [](TRectangle& c) { c.SetVisible(false); }),
        Case<TRectangle>("Opacity", [](TRectangle& c) { c.SetOpacity(0.5f); }),
        Case<TRectangle>("OpacityZero", [](TRectangle& c) { c.SetOpacity(0); }),
        Case<TRectangle>("Disable", [](TRectangle& c) { c.SetEnabled(false); }),
        Case<TRectangle>("ClipOn", [](TRectangle& c) { c.SetClipChildren(true); }),
        Case<TRectangle>("ClipOff", [](TRectangle& c) { c.SetClipChildren(false); },
                         [](TRectangle& c) { c.SetClipChildren(true); }),
        Case<TRectangle>("Move", [](TRectangle& c) { c.Position().Set({120, 10}); }),
        Case<TRectangle>("Size", [](TRectangle& c) { c.SetSize(10, 80); }),
        Case<TRectangle>("Scale", [](TRectangle& c) { c.Scale().Set({2, 0.5f}); }),
        Case<TRectangle>("ScaleZero", [](TRectangle& c) { c.Scale().Set({0, 1}); }),
        // Shapes and text.
        Case<TRectangle>("Fill", [](TRectangle& c) { c.Fill().SetColor(0xFF123456); }),
        Case<TRectangle>("Stroke", [](TRectangle& c) { c.Stroke().SetThickness(3); }),
        Case<TRectangle>("Radius", [](TRectangle& c) { c.SetXRadius(4); }),
        Case<TRectangle>("Sides", [](TRectangle& c) { c.SetSides(TSides(1)); }),
        Case<TRectangle>("FillGradient", [](TRectangle& c) { c.Fill().SetGradient(RedGradient()); }),
        Case<TRectangle>("FillBitmap", [](TRectangle& c) { c.Fill().SetBitmap(Picture()); }),
        Case<TRectangle>("FillWrapMode", [](TRectangle& c) { c.Fill().SetWrapMode(TWrapMode::TileStretch); }),
        Case<TRectangle>("FillAssign", [](TRectangle& c) { c.Fill().Assign(TBrush(TBrushKind::Solid, 0xFF00FF00)); }),
        Case<TRectangle>("StrokeAssign",
                         [](TRectangle& c) {
                             // A stroke differing from the default in thickness, copied in through
                             // Assign rather than set field by field.
                             TStrokeBrush thick(TBrushKind::Solid, TAlphaColors::Black);
                             thick.SetThickness(4);
                             c.Stroke().Assign(thick);
                         }),
        Case<TText>("TextText", [](TText& c) { c.SetText("x"); }),
        Case<TLabel>("LabelText", [](TLabel& c) { c.SetText("x"); }),
        Case<TLabel>("FontSize", [](TLabel& c) { c.TextSettings().SetFontSize(20); }),
        Case<TLabel>("FontColor", [](TLabel& c) { c.TextSettings().SetFontColor(0xFF00FF00); }),
        Case<TLabel>("WordWrap", [](TLabel& c) { c.TextSettings().SetWordWrap(true); }),
        Case<TLabel>("LabelStyled", [](TLabel& c) { c.SetStyledSettings(TStyledSettings{}); }),
        // Styled controls.
        Case<TButton>("ButtonText", [](TButton& c) { c.SetText("x"); }),
        Case<TButton>("ButtonStyled", [](TButton& c) { c.SetStyledSettings(TStyledSettings{}); }),
        Case<TCheckBox>("Checked", [](TCheckBox& c) { c.SetIsChecked(true); }),
        Case<TEdit>("EditText", [](TEdit& c) { c.SetText("x"); }),
        Case<TListBox>("ItemIndex", [](TListBox& c) { c.SetItemIndex(0); }, [](TListBox& c) { c.AddItem("a"); }),
        Case<TListBox>("ItemHeight", [](TListBox& c) { c.SetItemHeight(30); }, [](TListBox& c) { c.AddItem("a"); }),
        Case<TImage>("Bitmap", [](TImage& c) { c.SetBitmap(Picture()); }),
        Case<TImage>("WrapMode", [](TImage& c) { c.SetWrapMode(TImageWrapMode::Tile); }),
        Case<TCalloutPanel>("CalloutWidth", [](TCalloutPanel& c) { c.SetCalloutWidth(5); }),
        Case<TCalloutPanel>("CalloutLength", [](TCalloutPanel& c) { c.SetCalloutLength(5); }),
        Case<TCalloutPanel>("CalloutPosition", [](TCalloutPanel& c) { c.SetCalloutPosition(TCalloutPosition::Left); }),
        Case<TCalloutPanel>("CalloutOffset", [](TCalloutPanel& c) { c.SetCalloutOffset(5); }),
        Case<TExpander>("Expanded", [](TExpander& c) { c.SetIsExpanded(false); },
                        [](TExpander& c) { c.SetContentHeight(50); }),
        Case<TExpander>("ShowCheck", [](TExpander& c) { c.SetShowCheck(true); }),
        Case<TProgressBar>("Value", [](TProgressBar& c) { c.SetValue(40); }),
        Case<TProgressBar>("Max", [](TProgressBar& c) { c.SetMax(200); }, [](TProgressBar& c) { c.SetValue(40); }),
        Case<TProgressBar>("Min", [](TProgressBar& c) { c.SetMin(20); }, [](TProgressBar& c) { c.SetValue(40); }),
        Case<TScrollBar>("Viewport", [](TScrollBar& c) { c.SetViewportSize(20); }),
        Case<TTrackBar>("Orientation", [](TTrackBar& c) { c.SetOrientation(TOrientation::Vertical); }),
        // The selection's grips lie outside its bounds.
        Case<TSelection>("SelectionColor", [](TSelection& c) { c.SetColor(0xFF00FF00); }),
        Case<TSelection>("GripSmaller", [](TSelection& c) { c.SetGripSize(1); }),
        Case<TSelection>("GripLarger", [](TSelection& c) { c.SetGripSize(9); }),
        Case<TSelection>("HideHandles", [](TSelection& c) { c.SetShowHandles(false); }),
        Case<TSelection>("HideSelection", [](TSelection& c) { c.SetHideSelection(true); }),
        // Glows draw around their target.
        Case<TRectangle>("GlowSoftness", [](TRectangle& c) { GlowOf(c)->SetSoftness(2); },
                         [](TRectangle& c) { GlowOf(c); }),
        Case<TRectangle>("GlowColor", [](TRectangle& c) { GlowOf(c)->SetGlowColor(0xFF00FF00); },
                         [](TRectangle& c) { GlowOf(c); }),
        Case<TRectangle>("GlowOpacity", [](TRectangle& c) { GlowOf(c)->SetOpacity(0.2f); },
                         [](TRectangle& c) { GlowOf(c); }),
        Case<TRectangle>("GlowOff", [](TRectangle& c) { GlowOf(c)->SetEnabled(false); },
                         [](TRectangle& c) { GlowOf(c); })),
    [](const auto& test) { return test.param.name; });

}  // namespace

namespace {

// The style background has no damage rule of its own: its visual extent is
// the client area it fills, at every size the window takes, and it is drawn
// under whatever else that damage reaches.
TEST(StyleBackgroundDamage, RepaintDamagesTheWholeClientAreaAtEverySize) {
    TOffscreenPlatform platform;
    TApplication app{platform};
    auto* form = new TForm(&app);
    // The three sizes differ in both width and height, so an extent kept from an earlier size
    // would fail the check.
    for (auto [w, h] : {std::pair{300, 200}, std::pair{900, 120}, std::pair{40, 700}}) {
        form->SetClientSize(w, h);
        // Drains the damage from resizing, so only Repaint's damage is measured.
        TFormDriver::TakeDamage(*form);
        form->Background()->Repaint();
        EXPECT_EQ(TFormDriver::TakeDamage(*form), (TRectF{0, 0, float(w), float(h)})) << w << "x" << h;
    }
    // Hidden, it damages nothing; shown again, the whole window.
    form->Background()->SetVisible(false);
    TFormDriver::TakeDamage(*form);
    form->Background()->Repaint();
    EXPECT_TRUE(TFormDriver::TakeDamage(*form).IsEmpty());
    form->Background()->SetVisible(true);
    // Showing the background again damages the whole client area at the last size, 40×700.
    EXPECT_EQ(TFormDriver::TakeDamage(*form), (TRectF{0, 0, 40, 700}));
}

}  // namespace
