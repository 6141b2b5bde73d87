#pragma once
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <string>

#include "gui/controls/shapes.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
#include "gui/paint/bitmap.h"
#include "gui/paint/cairo_ptr.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "gui/styles/theme.h"
#include "tests/support/png_bytes.h"

using namespace vostrel;

inline constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// A filled rectangle without stroke, owned by owner and placed in parent.
inline TRectangle* AddRect(TFmxObject* parent, TComponent* owner, float x, float y, float w, float h,
                           uint32_t fill) {
    auto* r = new TRectangle(owner);
    r->SetParent(parent);
    r->SetBounds(x, y, w, h);
    r->Fill().SetColor(fill);
    r->Stroke().SetKind(TBrushKind::None);
    return r;
}

// The font every text test draws with, so that metrics do not drift.
inline const char* const kTestFamily = "WenQuanYi Micro Hei";

// A form built in code and an image surface of its client size to draw on.
struct PaintFixture {
    TOffscreenPlatform platform;
    TApplication app{platform};
    TForm* form = new TForm(&app);
    cairo_surface_t* surface = nullptr;
    int width, height;
    // The theme's window background, which fills whatever no control covers.
    uint32_t background = form->Theme().Background;

    explicit PaintFixture(int w = 80, int h = 60) : width(w), height(h) {
        form->SetClientSize(w, h);
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        EXPECT_EQ(background >> 24, 0xFFu) << "pixel checks expect an opaque window background";
    }
    ~PaintFixture() { cairo_surface_destroy(surface); }

    void Paint() { Paint({0, 0, float(width), float(height)}); }
    void Paint(const TRectF& damage) {
        TCairoContext cr(cairo_create(surface));
        TFormDriver::PrepareToPaint(*form);
        PaintForm(*form, cr.get(), damage, 0);
        cr.reset();
        cairo_surface_flush(surface);
    }

    // Premultiplied ARGB, which is plain ARGB wherever the pixel is opaque.
    uint32_t Pixel(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface) + 4 * x);
    }

    // Bounding box of the pixels that differ from `background`, inside r.
    TRectF InkBox(const TRectF& r) const {
        TRectF box{1e9f, 1e9f, -1e9f, -1e9f};
        for (int y = int(r.Top); y < int(r.Bottom); ++y)
            for (int x = int(r.Left); x < int(r.Right); ++x)
                if (Pixel(x, y) != background)
                    box = {std::min(box.Left, float(x)), std::min(box.Top, float(y)),
                           std::max(box.Right, float(x + 1)), std::max(box.Bottom, float(y + 1))};
        return box;
    }
    int CountPixels(uint32_t color) const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += Pixel(x, y) == color;
        return n;
    }
};

// a over b at coverage t, channel by channel (opaque colours).
inline uint32_t Mix(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8)
        out |= uint32_t(std::lround(((a >> shift) & 0xFF) * t + ((b >> shift) & 0xFF) * (1 - t))) << shift;
    return out;
}

// Whether two colours agree channel by channel within a tolerance.
inline ::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance = 2) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%08X is not %08X", actual, expected);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

// A picture made in code: PNG bytes of a w×h image whose pixels come from
// color(x, y), loaded into a TBitmap.
template <typename F>
TBitmap MakeBitmap(int w, int h, F color) {
    const TCairoSurface owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_surface_t* s = owned.get();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(s) + 4 * x) = color(x, y);
    cairo_surface_mark_dirty(s);
    const std::string png = PngBytes(s);
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadFromPng(png, "test"));
    return bitmap;
}
