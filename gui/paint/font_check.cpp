/*
 * Tells once whether fontconfig lists any font, overlapping its start-up with other work when it
 * can. LoadFontsInBackground runs FcInit on an async thread behind gLoadStarted.
 * WaitForFontsLoaded uses up that flag so that no later load starts, then waits on gLoad.
 * NoFontMessage waits first, then counts the system and application fonts, and FontsUsable keeps
 * that answer in a function static.
 */
#include "gui/paint/font_check.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <system_error>

#include "gui/core/internal/startup_timeline.h"

namespace vostrel {

namespace {

// A missing set counts as zero fonts.
int FontCount(FcSetName set) {
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, set);
    return fonts ? fonts->nfont : 0;
}

// The load started by LoadFontsInBackground, if any.
std::once_flag gLoadStarted;
// Stays invalid when no load was started.
std::future<void> gLoad;

}  // namespace

void LoadFontsInBackground() {
    try {
        // If std::async throws, call_once leaves the flag unset, so a later call may try again.
        std::call_once(gLoadStarted, [] { gLoad = std::async(std::launch::async, [] { FcInit(); }); });
    } catch (const std::system_error&) {
        // No thread to be had: the first text loads the fonts itself.
    }
}

void WaitForFontsLoaded() {
    // The empty call sets the flag, so a later LoadFontsInBackground does nothing and gLoad cannot
    // change while it is read.
    std::call_once(gLoadStarted, [] {});
    if (gLoad.valid()) gLoad.wait();
}

std::optional<std::string> NoFontMessage(const std::string& family) {
    WaitForFontsLoaded();
    if (!FcInit()) return "no font can be used: fontconfig did not start; text will not be drawn";
    if (FontCount(FcSetSystem) + FontCount(FcSetApplication) > 0) return std::nullopt;
    std::string message = "no font found: looked for \"" + family + "\" and any fallback through fontconfig";
    if (const char* file = std::getenv("FONTCONFIG_FILE"); file && *file)
        message += std::string(" (FONTCONFIG_FILE=") + file + ")";
    message += ", and it lists none; text will not be drawn (installing a font such as fonts-wqy-microhei helps)";
    return message;
}

bool FontsUsable(const std::string& family) {
    // Only the first caller's family is ever named, and later families get the same cached answer.
    static const bool usable = [&family] {
        const TStartupSpan span("fontconfig-init");
        const std::optional<std::string> message = NoFontMessage(family);
        if (message) std::fprintf(stderr, "vostrel: %s\n", message->c_str());
        return !message;
    }();
    return usable;
}

}  // namespace vostrel
