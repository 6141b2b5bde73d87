#include "gui/paint/font_fallback.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <map>

#include "gui/paint/font_check.h"

namespace vostrel {

namespace {

// Family names compare without case, as fontconfig compares them.
struct TNoCase {
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

std::map<std::string, TGlyphDrawer, TNoCase>& Fallbacks() {
    static std::map<std::string, TGlyphDrawer, TNoCase> fallbacks;
    return fallbacks;
}

bool LookUpFamily(const std::string& family) {
    // The family as a pattern of its own, not parsed as a font name: a
    // name may hold characters (':', '-') that a font name gives a meaning.
    WaitForFontsLoaded();
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return false;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    bool found = false;
    FcResult result = FcResultNoMatch;
    // Fontconfig always matches something; only the family tells.
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* matched = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch && matched)
            found = strcasecmp(reinterpret_cast<const char*>(matched), family.c_str()) == 0;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

void SetFontFallback(const std::string& family, TGlyphDrawer draw) {
    if (draw)
        Fallbacks()[family] = draw;
    else
        Fallbacks().erase(family);
}

TGlyphDrawer ActiveFontFallback(const std::string& family) {
    const auto& fallbacks = Fallbacks();
    if (fallbacks.empty()) return nullptr;
    const auto it = fallbacks.find(family);
    if (it == fallbacks.end() || FontFamilyInstalled(family)) return nullptr;
    return it->second;
}

bool FontFamilyInstalled(const std::string& family) {
    static std::map<std::string, bool, TNoCase> known;
    if (const auto it = known.find(family); it != known.end()) return it->second;
    const bool installed = LookUpFamily(family);
    known.emplace(family, installed);
    return installed;
}

}  // namespace vostrel
