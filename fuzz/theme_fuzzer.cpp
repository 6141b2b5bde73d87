// libFuzzer target for theme text: ReadTheme, and a theme it accepts made
// the active style of an application with a window.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "gui/form/application.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "gui/styles/theme_reader.h"

using namespace vostrel;

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "theme_fuzzer: %s\n", what);
    std::abort();
}

bool Within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ThemeResult r = ReadTheme(text, "themes/fuzz.style");
    if (!r.ok()) {
        if (r.error.message.empty()) Fail("an error without a message");
        return 0;
    }
    const TTheme& t = *r.theme;
    // What the reader accepts lies in the ranges it documents.
    if (t.Name.empty() || t.Name.size() > 64) Fail("a theme name outside 1..64 bytes");
    if (t.Font.Family.empty() || t.Font.Family.size() > 100) Fail("a font family outside 1..100 bytes");
    if (!Within(t.Font.Size, 1, 200)) Fail("a font size outside 1..200");
    if (!Within(t.Surface.Radius, 0, 100) || !Within(t.Surface.Transition, 0, 10)) Fail("a surface number out of range");

    // The accepted theme becomes the active style of a running application.
    static TOffscreenPlatform platform;
    TApplication app(platform);
    TForm* form = nullptr;
    app.CreateForm(form);
    form->Show();
    if (!app.StyleManager().SetStyleFromText(text, "themes/fuzz.style")) Fail("the manager refused what the reader took");
    if (!(app.StyleManager().Active() == t)) Fail("the active style is not the theme that was read");
    TFormDriver::ApplyPendingStyles(*form);
    return 0;
}
