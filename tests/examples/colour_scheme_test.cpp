// The desktop's colour scheme: the text viewer follows it (its own light
// theme, the dark one, the layout's while the desktop prefers neither); the
// shipped main window keeps its dark look whatever the desktop says.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/main_form.h"
#include "app/program_classes.h"
#include "examples/text_viewer/viewer_form.h"
#include "examples/text_viewer/viewer_resources.h"
#include "gui/form/application.h"
#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "titlebar/use_title_bar.h"

using namespace vostrel;

namespace {

// One pixel of a whole-window paint, as RGB.
uint32_t PixelAt(TForm& form, int x, int y) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, form.ClientWidth(), form.ClientHeight());
    cairo_t* cr = cairo_create(surface);
    TFormDriver::PrepareToPaint(form);
    PaintForm(form, cr, {0, 0, float(form.ClientWidth()), float(form.ClientHeight())}, 0);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* d = cairo_image_surface_get_data(surface);
    const uint32_t p = *reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(surface) + 4 * x);
    cairo_surface_destroy(surface);
    return p & 0xFFFFFF;
}

TDesktopSettings Scheme(TColourScheme scheme) {
    TDesktopSettings s;
    s.colourScheme = scheme;
    return s;
}

TEST(ColourScheme, TheViewerFollowsTheDesktop) {
    TOffscreenPlatform platform;
    TApplication app(platform);
    app.SetResources(TextViewerResources());
    UseTitleBar(app);
    RegisterTextViewerClasses();
    TfrmViewer* form = nullptr;
    app.CreateForm(form);
    form->Show();
    // Inside the page, clear of its text; and the window's background beside it.
    const TRectF page = form->rectPage->AbsoluteRect();
    const int px = int(page.Right) - 20, py = int(page.Bottom) - 20;
    const int bx = 4, by = int(page.Bottom) - 20;
    const uint32_t darkPage = PixelAt(*form, px, py), darkGround = PixelAt(*form, bx, by);
    EXPECT_EQ(darkPage, 0x2B2B2Bu);  // the layout's own page

    struct Case {
        TColourScheme scheme;
        uint32_t page, ground;
    };
    const Case cases[] = {
        {TColourScheme::PreferLight, 0xFFFFFF, 0xE8E8E8},
        {TColourScheme::PreferDark, darkPage, darkGround},
        {TColourScheme::PreferLight, 0xFFFFFF, 0xE8E8E8},
        {TColourScheme::NoPreference, darkPage, darkGround},
    };
    for (const Case& c : cases) {
        platform.SetDesktopSettings(Scheme(c.scheme));
        EXPECT_EQ(PixelAt(*form, px, py), c.page) << int(c.scheme);
        EXPECT_EQ(PixelAt(*form, bx, by), c.ground) << int(c.scheme);
    }
}

TEST(ColourScheme, TheShippedWindowStaysDark) {
    TOffscreenPlatform platform;
    RegisterProgramClasses();
    TApplication app(platform);
    app.SetResources(ProgramResources());
    TfrmMain* form = nullptr;
    app.CreateForm(form);
    form->Show();
    const int x = form->ClientWidth() / 2, y = form->ClientHeight() - 10;
    const uint32_t before = PixelAt(*form, x, y);
    for (TColourScheme scheme : {TColourScheme::PreferLight, TColourScheme::PreferDark, TColourScheme::NoPreference}) {
        platform.SetDesktopSettings(Scheme(scheme));
        EXPECT_EQ(PixelAt(*form, x, y), before) << int(scheme);
    }
}

}  // namespace
