// The real main window as it is drawn: the pixels a person looks at first.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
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
    uint32_t Pixel(int x, int y) const {
        const unsigned char* d = cairo_image_surface_get_data(surface);
        return *reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(surface) + 4 * x) & 0xFFFFFF;
    }
    // Bounding box of pixels inside r that differ from the colour at r's top-left.
    TRectF Ink(TRectF r) const {
        const uint32_t ground = Pixel(int(r.Left), int(r.Top));
        TRectF box{1e9f, 1e9f, -1e9f, -1e9f};
        for (int y = int(r.Top); y < int(r.Bottom); ++y)
            for (int x = int(r.Left); x < int(r.Right); ++x)
                if (Pixel(x, y) != ground)
                    box = {std::min(box.Left, float(x)), std::min(box.Top, float(y)), std::max(box.Right, float(x + 1)),
                           std::max(box.Bottom, float(y + 1))};
        return box;
    }
    // Bounding box of the coloured pixels (not greys, black or white) inside r.
    TRectF ColourInk(TRectF r) const {
        TRectF box{1e9f, 1e9f, -1e9f, -1e9f};
        for (int y = int(r.Top); y < int(r.Bottom); ++y)
            for (int x = int(r.Left); x < int(r.Right); ++x) {
                const uint32_t c = Pixel(x, y);
                const int R = c >> 16 & 0xFF, G = c >> 8 & 0xFF, B = c & 0xFF;
                if (std::max({R, G, B}) - std::min({R, G, B}) > 60)
                    box = {std::min(box.Left, float(x)), std::min(box.Top, float(y)),
                           std::max(box.Right, float(x + 1)), std::max(box.Bottom, float(y + 1))};
            }
        return box;
    }
};

// 0x505050 under black at 30 %: each channel 0x50 × 0.7.
constexpr uint32_t kBand = 0x383838;
constexpr uint32_t kBackground = 0x505050;

TEST(MainWindowLook, BandCaptionAndBackground) {
    Drawn d;
    d.Paint();
    EXPECT_EQ(d.Pixel(300, 40), kBand);
    EXPECT_EQ(d.Pixel(300, 200), kBackground);
    // The caption's ink sits centred in the upper half of the bar.
    const TRectF ink = d.Ink({200, 0, 660, 32});
    ASSERT_LT(ink.Left, ink.Right);
    EXPECT_NEAR((ink.Left + ink.Right) / 2, 430, 3);
    EXPECT_NEAR((ink.Top + ink.Bottom) / 2, 16, 3);
    EXPECT_GT(ink.Width(), 80);  // "Vostrel 管理器" at size 16
}

TEST(MainWindowLook, CaptionGlyphsAreCentredInTheirSquares) {
    Drawn d;
    d.Paint();
    for (int left : {764, 796, 828}) {
        SCOPED_TRACE(left);
        const TRectF ink = d.Ink({float(left), 0, float(left + 32), 32});
        ASSERT_LT(ink.Left, ink.Right);
        EXPECT_NEAR((ink.Left + ink.Right) / 2, left + 16, 2.5);
        EXPECT_LE(ink.Width(), 20);
    }
}

TEST(MainWindowLook, OpenedPanelHasItsBorderOverBlack) {
    Drawn d;
    Pointer p = d.pointer();
    p.PressOn(d.bar().lblFile);
    p.MoveTo({700, 300});
    d.Paint();
    // Panel at 64,64, 150 × 132: border light steel blue at 0x99 over the
    // background below it, black inside.
    EXPECT_EQ(d.Pixel(150, 194), 0x000000u);
    const uint32_t border = d.Pixel(150, 195);
    auto mix = [](uint32_t fg, uint32_t bg, int shift) {
        return ((fg >> shift & 0xFF) * 0x99 + (bg >> shift & 0xFF) * (255 - 0x99) + 127) / 255;
    };
    EXPECT_NEAR(int(border >> 16 & 0xFF), int(mix(0xB0C4DE, 0x000000, 16)), 40);
    EXPECT_GT(int(border & 0xFF), 0x40);  // a blue-ish line, not the black fill
}

TEST(MainWindowLook, OnlyBtn1LiesInTheClientAreaAndMaximisedShowsTheRest) {
    Drawn d;
    d.Paint();
    EXPECT_NE(d.Pixel(466, 225), kBackground);  // btn1's surface
    d.form->SetWindowState(TWindowState::wsMaximized);
    d.Paint();
    EXPECT_NE(d.Pixel(1100, 300), kBackground);  // lb1 at 1092,126
    EXPECT_NE(d.Pixel(150, 700), kBackground);   // rect1 at 42,666
}

TEST(MainWindowLook, LabelAtScale4CoversFourTimesTheArea) {
    Drawn d;
    d.form->SetWindowState(TWindowState::wsMaximized);
    d.Paint();
    // The label's picture (26 × 32 at its left) is coloured; nothing else
    // coloured lies in the 4× area of it.
    const TRectF before = d.ColourInk({42, 666, 42 + 26, 666 + 32});
    d.form->btn5Click(d.form->btn5);
    d.Paint();
    const TRectF after = d.ColourInk({42, 666, 42 + 26 * 4, 666 + 32 * 4});
    ASSERT_LT(before.Left, before.Right);
    EXPECT_NEAR(after.Width(), before.Width() * 4, 12);
    EXPECT_NEAR(after.Height(), before.Height() * 4, 12);
    EXPECT_NEAR(after.Left - 42, (before.Left - 42) * 4, 6);  // grows from its top-left
}

}  // namespace
