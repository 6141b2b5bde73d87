// The inactive look: the caption and the caption buttons' glyphs dim to the
// theme's Text.Inactive while the window lacks the keyboard, and come back.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "gui/form/internal/form_painter.h"
#include "gui/styles/theme.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

struct Drawn : MainWindow {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
    ~Drawn() { cairo_surface_destroy(surface); }
    void Paint() {
        cairo_t* cr = cairo_create(surface);
        TFormDriver::PrepareToPaint(*form);
        PaintForm(*form, cr, {0, 0, float(form->ClientWidth()), float(form->ClientHeight())}, Clock().NowMicros());
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    // The brightest channel of the brightest pixel in a control: its ink on
    // the dark band. The caption's label spans the bar (the user picture
    // lies in it too): only the middle, where the centred caption is, counts.
    int Brightest(const TControl* c) const {
        TRectF r = c->AbsoluteRect();
        if (c == form->fraTitleBar->lblTitleText) {
            const float middle = (r.Left + r.Right) / 2;
            r = {middle - 60, r.Top, middle + 60, r.Bottom};
        }
        const unsigned char* d = cairo_image_surface_get_data(surface);
        int best = 0;
        for (int y = int(r.Top); y < int(r.Bottom); ++y)
            for (int x = int(r.Left); x < int(r.Right); ++x) {
                const uint32_t p = *reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(surface) + 4 * x);
                best = std::max({best, int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)});
            }
        return best;
    }
};

TEST(InactiveLook, CaptionAndGlyphsDimAndComeBack) {
    Drawn d;
    d.window().SetActive(true);
    d.Paint();
    const int inactive = int(d.form->Theme().InactiveTextColor & 0xFF);
    const TfraTitleBar& bar = d.bar();
    const TControl* parts[] = {bar.lblTitleText, bar.lblMinBtn, bar.lblMaxBtn, bar.lblCloseBtn};
    int active[4];
    for (int i = 0; i < 4; ++i) {
        active[i] = d.Brightest(parts[i]);
        EXPECT_GT(active[i], inactive + 40) << i;  // drawn in Text.Color, well above the dim grey
    }
    d.window().SetActive(false);
    d.Paint();
    EXPECT_TRUE(bar.LooksInactive());
    for (int i = 0; i < 4; ++i) EXPECT_LE(d.Brightest(parts[i]), inactive + 2) << i;
    d.window().SetActive(true);
    d.Paint();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.Brightest(parts[i]), active[i]) << i;
}

TEST(InactiveLook, AHostMayTurnItOff) {
    Drawn d;
    d.window().SetActive(true);
    d.Paint();
    const int active = d.Brightest(d.bar().lblTitleText);
    d.bar().SetDimsWhenInactive(false);
    d.window().SetActive(false);
    d.Paint();
    EXPECT_EQ(d.Brightest(d.bar().lblTitleText), active);
    // Turned on again while inactive: dims at once.
    d.bar().SetDimsWhenInactive(true);
    d.Paint();
    EXPECT_LT(d.Brightest(d.bar().lblTitleText), active - 40);
}

}  // namespace
