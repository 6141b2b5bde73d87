// A host program of the installed (or added) libraries: a form with the title
// bar on the offscreen platform, one pass of the loop, then a look at what was
// drawn. Built by each of the three consumer projects beside this file; it
// includes only what a host sees (the headers under include/vostrel).
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gui/controls/buttons.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "titlebar/menu_builder.h"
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
    TTitleBar* bar = TTitleBar::Create(form);
    bar->SetCaption("Consumer");
    TMenuBuilder menu;
    menu.Menu("mnuFile", "File", vkF)
            .Cascade("itmRecent", "Recent")
                .Item("itmLast", "notes.txt")
            .End()
            .Item("itmQuit", "Quit")
        .Menu("mnuEdit", "Edit", vkE)
            .Item("itmCopy", "Copy").Shortcut("Ctrl+C")
        .Menu("mnuHelp", "Help", vkH)
            .Item("itmAbout", "About");
    bar->SetMenu(menu);
    auto* search = new TButton(form);
    search->SetParent(bar->EndSlot());
    search->SetWidth(60);
    search->SetAlign(TAlignLayout::Right);
    form->Show();
    app.HandleMessage();

    Check(form->BorderStyle() == TFmxFormBorderStyle::None, "the bar made the form borderless");
    Check(bar->DrawnCaption() == "Consumer", "the drawn caption is set");
    Check(form->Caption() == "Consumer", "the window title is set");
    Check(bar->ItemShortcut("itmCopy") == "Ctrl+C", "the item has its shortcut");
    Check(search->Width() == 60 && search->AbsoluteRect().Right <= bar->AbsoluteRect().Right &&
              search->AbsoluteRect().Bottom <= bar->AbsoluteRect().Bottom,
          "the host's button stands in the bar's end slot");

    TOffscreenWindow* handle = TOffscreenPlatform::WindowOf(*form);
    Check(handle != nullptr, "the form has its window");
    if (!handle) return 1;
    TOffscreenWindow& window = *handle;
    Check(window.Caption() == "Consumer", "the window received its title");
    Check(window.Paint(platform.Clock().NowMicros()), "the form painted");
    // The caption's ink: the bar as painted with it, against the same bar
    // with no caption drawn.
    // The caption's row, clear of the caption buttons and the slot's button.
    const TRectF barArea = bar->AbsoluteRect();
    const TRectF captionArea{barArea.Left + 200, barArea.Top, barArea.Right - 200, barArea.Top + barArea.Height() / 2};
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
