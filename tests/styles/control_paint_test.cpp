// Controls drawn from the dark theme onto an offscreen surface, with
// their transitions run on the virtual clock.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <string>

#include "app/program_classes.h"
#include "gui/controls/buttons.h"
#include "gui/controls/selection.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
#include "gui/platform/offscreen/offscreen_platform.h"

using namespace vostrel;

namespace {

// One shown form in the dark theme, painted whole on demand.
struct Scene {
    TOffscreenPlatform platform;
    TApplication app{platform};
    TForm* form = nullptr;
    cairo_surface_t* surface = nullptr;
    const TTheme* theme = nullptr;

    Scene() {
        app.SetResources(ProgramResources());
        EXPECT_TRUE(app.StyleManager().SetStyleFromResource("themes/dark.style"));
        theme = &app.StyleManager().Active();
        app.CreateForm(form);
        form->SetClientSize(260, 200);
        form->Show();
    }
    ~Scene() {
        if (surface) cairo_surface_destroy(surface);
    }
    template <typename T>
    T* Add(float x, float y, float w, float h) {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetBounds(x, y, w, h);
        return c;
    }
    int64_t Now() const { return platform.Clock().NowMicros(); }
    // Runs the loop (timers included) until `ms` have passed on the clock.
    void RunFor(double ms) {
        const int64_t until = Now() + static_cast<int64_t>(ms * 1000);
        for (int guard = 0; guard < 100000; ++guard) {
            auto next = app.Timers().NextDeadline();
            if (!next || *next > until) break;
            app.HandleMessage();
        }
        if (Now() < until) platform.VirtualClock().Advance(until - Now());
    }
    void Paint() {
        if (surface) cairo_surface_destroy(surface);
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, form->ClientWidth(), form->ClientHeight());
        cairo_t* cr = cairo_create(surface);
        TFormDriver::PrepareToPaint(*form);
        PaintForm(*form, cr, {0, 0, float(form->ClientWidth()), float(form->ClientHeight())}, Now());
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    // Plain ARGB of a pixel of the last picture.
    uint32_t Pixel(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        const uint32_t a = p >> 24;
        if (a == 0) return 0;
        auto un = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
        return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
    }
    // Pixels of a rectangle within `tolerance` of a colour on every channel.
    int CountNear(TRectF r, uint32_t color, int tolerance) const {
        int n = 0;
        for (int y = int(r.Top); y < int(r.Bottom); ++y)
            for (int x = int(r.Left); x < int(r.Right); ++x) n += Near(Pixel(x, y), color, tolerance);
        return n;
    }
    static bool Near(uint32_t a, uint32_t b, int tolerance) {
        for (int s = 0; s < 32; s += 8)
            if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > tolerance) return false;
        return true;
    }
};

std::string Hex(uint32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", c);
    return buf;
}

#define EXPECT_NEAR_COLOR(actual, expected, tol) \
    EXPECT_TRUE(Scene::Near((actual), (expected), (tol))) << Hex(actual) << " vs " << Hex(expected)

TEST(ControlPaint, ButtonGradientOutlineHoverAndFocus) {
    Scene s;
    auto* button = s.Add<TButton>(20, 20, 100, 40);
    const TSurfaceTheme& surface = s.theme->Surface;
    s.Paint();
    EXPECT_NEAR_COLOR(s.Pixel(70, 21), surface.Top, 3);     // just under the outline
    EXPECT_NEAR_COLOR(s.Pixel(70, 58), surface.Bottom, 3);  // just above it
    EXPECT_NEAR_COLOR(s.Pixel(70, 20), surface.Outline, 2);
    EXPECT_NEAR_COLOR(s.Pixel(20, 40), surface.Outline, 2);
    EXPECT_NEAR_COLOR(s.Pixel(10, 10), s.theme->Background, 0);
    const uint32_t normalMiddle = s.Pixel(70, 40);

    TFormDriver::MouseMove(*s.form, 70, 40, TShiftState::None);
    s.RunFor(100);  // half the transition: on the way
    s.Paint();
    const int mid = int((s.Pixel(70, 40) >> 8) & 0xFF);
    EXPECT_GT(mid, int((normalMiddle >> 8) & 0xFF) + 4);
    EXPECT_LT(mid, int((surface.Hover >> 8) & 0xFF) - 4);
    EXPECT_TRUE(button->Animating());

    s.RunFor(120);  // past 0.2 s: the whole surface is the hover colour
    s.Paint();
    EXPECT_NEAR_COLOR(s.Pixel(70, 21), surface.Hover, 2);
    EXPECT_NEAR_COLOR(s.Pixel(70, 58), surface.Hover, 2);
    EXPECT_FALSE(button->Animating());
    EXPECT_FALSE(s.app.Timers().NextDeadline().has_value());  // idle: nothing left to wake the loop

    // A click focuses it: the glow replaces the outline in the accent colour.
    TFormDriver::MouseDown(*s.form, TMouseButton::mbLeft, 70, 40, TShiftState::None);
    TFormDriver::MouseUp(*s.form, TMouseButton::mbLeft, 70, 40, TShiftState::None);
    s.RunFor(250);
    s.Paint();
    EXPECT_NEAR_COLOR(s.Pixel(70, 20), s.theme->Accent.Focus, 2);
    button->SetDisableFocusEffect(true);
    s.Paint();
    EXPECT_NEAR_COLOR(s.Pixel(70, 20), surface.Outline, 2);
}

TEST(ControlPaint, ButtonCaptionTakesTheColourOfItsState) {
    Scene s;
    auto* button = s.Add<TButton>(20, 20, 160, 60);
    button->SetText("MMMM");
    button->TextSettings().SetFontSize(28);
    button->SetStyledSettings(TStyledSetting::Family);
    TButtonFontColors& colors = button->FontColorForState();
    colors.Normal = TAlphaColors::Red;
    colors.Hot = TAlphaColors::Yellow;
    const TRectF caption{22, 22, 178, 78};
    s.Paint();
    EXPECT_GT(s.CountNear(caption, TAlphaColors::Red, 12), 10);
    EXPECT_EQ(s.CountNear(caption, TAlphaColors::Yellow, 12), 0);
    TFormDriver::MouseMove(*s.form, 100, 50, TShiftState::None);
    s.RunFor(300);
    s.Paint();
    EXPECT_EQ(s.CountNear(caption, TAlphaColors::Red, 12), 0);
    EXPECT_GT(s.CountNear(caption, TAlphaColors::Yellow, 12), 10);
}

TEST(ControlPaint, CheckedCheckBoxShowsItsTick) {
    Scene s;
    auto* box = s.Add<TCheckBox>(20, 70, 120, 19);
    box->SetText("");
    const TRectF square{21, 73, 35, 87};
    s.Paint();
    EXPECT_EQ(s.CountNear(square, s.theme->CheckBox.Mark, 12), 0);
    TFormDriver::MouseDown(*s.form, TMouseButton::mbLeft, 28, 79, TShiftState::None);
    TFormDriver::MouseUp(*s.form, TMouseButton::mbLeft, 28, 79, TShiftState::None);
    ASSERT_TRUE(box->IsChecked());
    s.Paint();
    EXPECT_GE(s.CountNear(square, s.theme->CheckBox.Mark, 12), 4);
}

TEST(ControlPaint, SwitchThumbSlidesToTheSideOfItsState) {
    Scene s;
    auto* sw = s.Add<TSwitch>(100, 100, 78, 35);
    const TSwitchTheme& t = s.theme->Switch;
    // Thumb centres at the off (left) and on (right) ends.
    const int y = 117, left = 117, right = 160;
    s.Paint();
    EXPECT_NEAR_COLOR(s.Pixel(left, y), t.ThumbOff, 2);
    EXPECT_NEAR_COLOR(s.Pixel(right, y), t.TrackOff, 2);

    TFormDriver::MouseDown(*s.form, TMouseButton::mbLeft, 130, 117, TShiftState::None);
    TFormDriver::MouseUp(*s.form, TMouseButton::mbLeft, 130, 117, TShiftState::None);
    ASSERT_TRUE(sw->IsChecked());
    s.RunFor(75);
    const float halfway = sw->ThumbPosition(s.Now());
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    s.RunFor(250);  // past the slide and the press fading out
    s.Paint();
    EXPECT_NEAR_COLOR(s.Pixel(right, y), t.ThumbOn, 2);
    EXPECT_NEAR_COLOR(s.Pixel(left, y), t.TrackOn, 2);
    EXPECT_FALSE(s.app.Timers().NextDeadline().has_value());

    sw->SetIsChecked(false);
    s.RunFor(200);
    s.Paint();
    EXPECT_NEAR_COLOR(s.Pixel(left, y), t.ThumbOff, 2);
}

TEST(ControlPaint, SelectionDrawsItsFrameAndCornerGrips) {
    Scene s;
    auto* sel = s.Add<TSelection>(40, 40, 100, 60);
    sel->SetGripSize(4);
    sel->SetColor(TAlphaColors::Brown);
    const TSelectionTheme& t = s.theme->Selection;
    s.Paint();
    EXPECT_NEAR_COLOR(s.Pixel(90, 40), TAlphaColors::Brown, 2);   // top edge
    EXPECT_NEAR_COLOR(s.Pixel(139, 70), TAlphaColors::Brown, 2);  // right edge
    for (TPointF c : {TPointF{40, 40}, TPointF{140, 40}, TPointF{40, 100}, TPointF{140, 100}}) {
        SCOPED_TRACE(std::to_string(int(c.X)) + "," + std::to_string(int(c.Y)));
        const int x = int(c.X), y = int(c.Y);
        EXPECT_NEAR_COLOR(s.Pixel(x - 2, y - 2), t.Grip, 2);  // grips reach out of the frame...
        EXPECT_NEAR_COLOR(s.Pixel(x + 1, y + 1), t.Grip, 2);  // ...and into it
        EXPECT_NEAR_COLOR(s.Pixel(x, y - 4), t.GripOutline, 2);
    }
    sel->SetShowHandles(false);
    s.Paint();
    EXPECT_NEAR_COLOR(s.Pixel(38, 38), s.theme->Background, 0);
    EXPECT_NEAR_COLOR(s.Pixel(90, 40), TAlphaColors::Brown, 2);
}

}  // namespace
