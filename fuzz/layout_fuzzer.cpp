// libFuzzer target for layout data: the pure parser, then the loader
// building a fresh window from the text on the offscreen platform, and that
// window's first frame drawn.
//
// The text becomes the layout of whatever its root object names: the main
// window (TfrmMain, whose constructor loads it and binds its fields), the
// title bar frame (TfraTitleBar, built inside a plain form), or else a
// plain TForm. Everything else comes from the program's own resources, so
// an inline title bar inside a fuzzed window is the real one.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/main_form.h"
#include "app/program_classes.h"
#include "gui/form/application.h"
#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
#include "gui/loader/layout_loader.h"
#include "gui/core/layout_parser.h"
#include "gui/core/resource_store.h"
#include "gui/platform/offscreen/offscreen_platform.h"

using namespace vostrel;

namespace {

// The fuzzed text under one name, the program's resources under the rest.
class TFuzzStore : public TResourceStore {
public:
    TFuzzStore(std::string name, std::string_view text) : fName(std::move(name)), fText(text) {}
    std::optional<std::string_view> Find(std::string_view name) const override {
        if (name == fName) return fText;
        return ProgramResources().Find(name);
    }

private:
    std::string fName;
    std::string_view fText;
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "layout_fuzzer: %s\n", what);
    std::abort();
}

size_t Depth(const LayoutObject& o) {
    size_t d = 0;
    for (const LayoutObject& c : o.children) d = std::max(d, Depth(c));
    return d + 1;
}

size_t Count(const LayoutObject& o) {
    size_t n = 1;
    for (const LayoutObject& c : o.children) n += Count(c);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterProgramClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The parser never throws and honours its limits.
    const ParseLimits limits;
    ParseResult parsed = ParseLayoutText(text, "fuzz.layout", limits);
    if (!parsed.ok()) {
        if (parsed.error.message.empty() || parsed.error.line < 0 || parsed.error.column < 0)
            Fail("an error without a message or position");
        return 0;
    }
    size_t objects = 0;
    for (const LayoutObject& o : parsed.document->objects) {
        if (Depth(o) > limits.maxObjectDepth) Fail("objects nest deeper than the limit");
        objects += Count(o);
    }
    if (objects > limits.maxObjects) Fail("more objects than the limit");
    if (parsed.document->objects.empty()) return 0;

    // The loader: a fresh window from the text.
    const std::string root = parsed.document->objects.front().className;
    const std::string resource = root == "TfrmMain" || root == "TfraTitleBar" ? "layouts/" + root + ".layout"
                                                                                : std::string("layouts/Fuzz.layout");
    static TOffscreenPlatform platform;
    TFuzzStore store(resource, text);
    TApplication app(platform);
    app.SetResources(store);
    try {
        if (root == "TfrmMain") {
            TfrmMain* form = nullptr;
            app.CreateForm(form);
            form->Show();
            TFormDriver::ApplyPendingStyles(*form);
        } else {
            TForm* form = nullptr;
            app.CreateForm(form);
            if (root == "TfraTitleBar") {
                auto* bar = new TfraTitleBar(form);
                bar->SetParent(form);
            } else {
                LoadLayout(*form, "TForm", resource, store);
            }
            form->Show();
            TFormDriver::ApplyPendingStyles(*form);
        }
        // Drawn once, as the first frame would be, into a small picture.
        if (TForm* form = app.MainForm()) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 200);
            cairo_t* cr = cairo_create(surface);
            TFormDriver::PrepareToPaint(*form);
            PaintForm(*form, cr, TFormDriver::TakeDamage(*form), platform.Clock().NowMicros());
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    } catch (const ELayoutError& e) {
        if (std::string_view(e.what()).empty()) Fail("a layout error without a message");
    }
    return 0;
}
