// Text with no font at all: its own process, started with FONTCONFIG_FILE
// naming a setup that lists none (fontconfig reads it once per process).
// Pango would still make layouts, with metrics it never set, so missing-glyph
// boxes landed at heights read from stray memory.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "gui/paint/cairo_ptr.h"
#include "gui/paint/canvas.h"
#include "gui/paint/font_check.h"
#include "gui/styles/theme.h"

using namespace vostrel;

namespace {

TFont Font(const char* family, float size) {
    TFont f;
    f.Family = family;
    f.Size = size;
    return f;
}

TEST(NoFontText, TheSetupListsNoFont) {
    ASSERT_NE(std::getenv("FONTCONFIG_FILE"), nullptr) << "run this test through ctest";
    const auto message = NoFontMessage("sans");
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("looked for \"sans\""), std::string::npos) << *message;
    EXPECT_FALSE(FontsUsable("sans"));
}

TEST(NoFontText, NothingIsMeasuredOrDrawn) {
    struct Case {
        const char* text;
        const char* family;
        float size;
        bool wrap;
    };
    for (const Case c : {Case{"打开新样式", "sans", 12, false}, Case{"Vostrel 管理器", "sans", 16, false},
                         Case{"a long line that would wrap", "serif", 20, true}}) {
        SCOPED_TRACE(c.text);
        const TPointF size = TCanvas::MeasureTextAlone(c.text, Font(c.family, c.size));
        EXPECT_EQ(size.X, 0);
        EXPECT_EQ(size.Y, 0);

        const TCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 80));
        const TCairoContext cr(cairo_create(surface.get()));
        {
            TCanvas canvas(cr.get(), LightTheme());
            canvas.DrawText(c.text, {10, 10, 190, 70}, Font(c.family, c.size), 0xFFFFFFFF, TTextAlign::Center,
                            TTextAlign::Center, c.wrap);
        }
        cairo_surface_flush(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        int inked = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 200; ++x) inked += reinterpret_cast<const uint32_t*>(data + y * stride)[x] != 0;
        EXPECT_EQ(inked, 0) << "pixels drawn with no font";
    }
}

}  // namespace
