// The canvas's hook for fonts that are not installed: text in a family with
// a registered drawer is laid out as em squares and handed to it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gui/paint/canvas.h"
#include "gui/paint/font_fallback.h"
#include "gui/styles/theme.h"
#include "tests/paint/paint_fixture.h"

using namespace vostrel;

namespace {

// No font of this family is installed anywhere the tests run.
constexpr const char* kMissing = "Vostrel Drawn Test Font";

struct TCall {
    char ch;
    double x, y, s;
};

std::vector<TCall>& Calls() {
    static std::vector<TCall> calls;
    return calls;
}

// Records the call and fills the box, so the colour can be read back.
void RecordAndFill(cairo_t* cr, char ch, double x, double y, double s) {
    Calls().push_back({ch, x, y, s});
    cairo_rectangle(cr, x, y, s, s);
    cairo_fill(cr);
}

// A drawer registered for a family for the life of the object.
struct Registered {
    std::string family;
    explicit Registered(std::string f) : family(std::move(f)) {
        SetFontFallback(family, RecordAndFill);
        Calls().clear();
    }
    ~Registered() { SetFontFallback(family, nullptr); }
};

cairo_t* ScaledBy(cairo_t* cr, double scale) {
    cairo_scale(cr, scale, scale);
    return cr;
}

// A canvas over a fresh image surface, optionally scaled.
struct CanvasOnImage {
    TCairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 80)};
    TCairoContext cr{cairo_create(surface.get())};
    TTheme theme;
    TCanvas canvas;
    explicit CanvasOnImage(double scale = 1) : canvas(ScaledBy(cr.get(), scale), theme) {}
    uint32_t Pixel(int x, int y) {
        cairo_surface_flush(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface.get()) + 4 * x);
    }
};

TEST(FontFallback, CharactersGetEmSquaresInARowAlignedLikeText) {
    const Registered fallback(kMissing);
    const TRectF rect{10, 5, 90, 35};
    struct Case {
        const char* name;
        TTextAlign horz, vert;
        float size;
        double scale;
        double x0, y0, s;  // the first square, in device pixels
    };
    const Case cases[] = {
        {"leading", TTextAlign::Leading, TTextAlign::Leading, 10, 1, 10, 5, 10},
        {"centre", TTextAlign::Center, TTextAlign::Center, 10, 1, 35, 15, 10},
        {"trailing", TTextAlign::Trailing, TTextAlign::Trailing, 10, 1, 60, 25, 10},
        // The row starts on a whole pixel: 34.4 -> 34, 14.8 -> 15.
        {"fractional size", TTextAlign::Center, TTextAlign::Center, 10.4f, 1, 34, 15, 10.4},
        // Scaled only: squares in device pixels, the start rounded there
        // (52.5 -> 53, 22.5 -> 23), not at a logical pixel.
        {"scale 1.5", TTextAlign::Center, TTextAlign::Center, 10, 1.5, 53, 23, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasOnImage on(c.scale);
        Calls().clear();
        on.canvas.DrawText("abc", rect, TFont{kMissing, c.size, {}}, kRed, c.horz, c.vert);
        ASSERT_EQ(Calls().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const TCall& call = Calls()[i];
            EXPECT_EQ(call.ch, "abc"[i]);
            EXPECT_NEAR(call.x, c.x0 + c.s * double(i), 1e-4);
            EXPECT_NEAR(call.y, c.y0, 1e-4);
            EXPECT_NEAR(call.s, c.s, 1e-4);
        }
        // The drawer paints in the text's colour.
        EXPECT_EQ(on.Pixel(int(c.x0) + 2, int(c.y0) + 2), kRed);
    }
}

TEST(FontFallback, MeasuresOneEmSquarePerCharacter) {
    const Registered fallback(kMissing);
    CanvasOnImage on;
    const TPointF size = on.canvas.MeasureText("0r1", TFont{kMissing, 16, {}});
    EXPECT_EQ(size.X, 48);
    EXPECT_EQ(size.Y, 16);
    EXPECT_TRUE(Calls().empty()) << "measuring draws nothing";
}

// The drawer stands in only for a family that is both registered (any case)
// and missing; everything else goes to pango.
TEST(FontFallback, OnlyARegisteredMissingFamilyIsDrawnByTheFallback) {
    struct Case {
        const char* registered;  // null: nothing registered
        const char* drawnIn;
        bool byFallback;
    };
    const Case cases[] = {
        {kMissing, kMissing, true},
        {"vostrel drawn TEST font", kMissing, true},
        {nullptr, kMissing, false},
        {kTestFamily, kTestFamily, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.registered ? c.registered : "(none)") + " / " + c.drawnIn);
        std::optional<Registered> fallback;
        if (c.registered) fallback.emplace(c.registered);
        Calls().clear();
        CanvasOnImage on;
        const TFont font{c.drawnIn, 16, {}};
        on.canvas.DrawText("ab", {0, 0, 160, 80}, font, kRed);
        EXPECT_EQ(!Calls().empty(), c.byFallback);
        EXPECT_EQ(on.canvas.MeasureText("ab", font).X == 32, c.byFallback);
    }
}

TEST(FontFallback, InstalledFamiliesAreToldApartFromFontconfigsSubstitutes) {
    EXPECT_TRUE(FontFamilyInstalled(kTestFamily));
    EXPECT_TRUE(FontFamilyInstalled("wenquanyi micro hei"));
    // Fontconfig matches some font for any name; that is not the family.
    EXPECT_FALSE(FontFamilyInstalled(kMissing));
    // The name is a family, not a font name with a style after the colon.
    EXPECT_FALSE(FontFamilyInstalled(std::string(kTestFamily) + ":bold"));
}

}  // namespace
