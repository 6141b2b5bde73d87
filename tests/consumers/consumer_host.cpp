// A host program of the installed (or added) libraries: a form with the title
// bar on the offscreen platform, one pass of the loop, then a look at what was
// drawn. Built by each of the three consumer projects beside this file; it
// includes only what a host sees (the headers under include/vostrel).
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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

// The frame's pixels inside a rectangle (device pixels, scale 1).
std::vector<uint32_t> PixelsIn(cairo_surface_t* frame, const TRectF& r) {
    std::vector<uint32_t> pixels;
    if (!frame) return pixels;
    cairo_surface_flush(frame);
    const unsigned char* data = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);
    const int w = cairo_image_surface_get_width(frame), h = cairo_image_surface_get_height(frame);
    for (int y = static_cast<int>(r.Top); y < static_cast<int>(r.Bottom) && y < h; ++y)
        for (int x = static_cast<int>(r.Left); x < static_cast<int>(r.Right) && x < w; ++x)
            if (x >= 0 && y >= 0) pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xffffffu);
    return pixels;
}

int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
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
    // The caption's ink: the bar as painted with it, against the same bar
    // with no caption drawn.
    const TRectF captionArea = bar->lblTitleText ? bar->lblTitleText->AbsoluteRect() : TRectF{};
    const std::vector<uint32_t> withCaption = PixelsIn(window.Frame(), captionArea);
    bar->SetDrawnCaption("");
    app.HandleMessage();
    window.Paint(platform.Clock().NowMicros());
    const int ink = Differing(withCaption, PixelsIn(window.Frame(), captionArea));
    Check(ink > 50, "the caption is drawn in the bar");
    bar->SetDrawnCaption("Consumer");

    std::printf("consumer: caption '%s', %d caption pixels drawn, %s\n", bar->DrawnCaption().c_str(), ink,
                failures ? "FAILED" : "ok");
    return failures ? 1 : 0;
}
