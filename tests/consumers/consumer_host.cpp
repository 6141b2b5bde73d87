// A host program of the installed (or added) libraries: a form with the title
// bar on the offscreen platform, one pass of the loop, then a look at what was
// drawn. Built by each of the three consumer projects beside this file; it
// includes only what a host sees (the headers under include/vostrel).
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/form_internal.h"  // the window handle, to read the painted frame
#include "gui/platform/offscreen/offscreen_platform.h"
#include "titlebar/title_bar.h"
#include "titlebar/use_title_bar.h"

using namespace vostrel;

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "consumer: FAILED: %s\n", what);
        ++failures;
    }
}

// Pixels of the rectangle that differ from its top-left one: the caption's ink.
int InkPixels(cairo_surface_t* frame, const TRectF& r) {
    cairo_surface_flush(frame);
    const unsigned char* data = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);
    const int w = cairo_image_surface_get_width(frame), h = cairo_image_surface_get_height(frame);
    const int x0 = static_cast<int>(r.Left), y0 = static_cast<int>(r.Top);
    const int x1 = static_cast<int>(r.Right) < w ? static_cast<int>(r.Right) : w;
    const int y1 = static_cast<int>(r.Bottom) < h ? static_cast<int>(r.Bottom) : h;
    if (x0 < 0 || y0 < 0 || x0 >= x1 || y0 >= y1) return 0;
    auto pixel = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xffffffu; };
    const uint32_t background = pixel(x0, y0);
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ink += pixel(x, y) != background;
    return ink;
}

}  // namespace

int main() {
    TOffscreenPlatform platform(1280, 800);
    TApplication app(platform);
    UseTitleBar(app);

    TForm* form = nullptr;
    app.CreateForm(form);
    form->SetClientSize(640, 360);
    auto* bar = new TfraTitleBar(form);
    bar->SetParent(form);
    bar->SetAlign(TAlignLayout::Contents);
    bar->SetCaption("Consumer");
    form->Show();
    app.HandleMessage();

    // The frame's layout came from the library's own resources.
    Check(bar->lblTitleText && bar->layMenuBar && bar->lblFile, "the title bar's layout is loaded");
    Check(bar->lblFile && !bar->lblFile->Text().empty(), "the menu bar has its labels");
    Check(bar->DrawnCaption() == "Consumer", "the drawn caption is set");
    Check(form->Caption() == "Consumer", "the window title is set");

    auto& window = static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form));
    Check(window.Caption() == "Consumer", "the window received its title");
    Check(window.Paint(platform.Clock().NowMicros()), "the form painted");
    const int ink = window.Frame() && bar->lblTitleText ? InkPixels(window.Frame(), bar->lblTitleText->AbsoluteRect()) : 0;
    Check(ink > 20, "the caption is drawn in the bar");

    std::printf("consumer: caption '%s', %d caption pixels drawn, %s\n", bar->DrawnCaption().c_str(), ink,
                failures ? "FAILED" : "ok");
    return failures ? 1 : 0;
}
