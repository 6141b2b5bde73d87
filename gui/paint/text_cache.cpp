#include "gui/paint/text_cache.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <unordered_map>

#include "gui/core/internal/startup_timeline.h"
#include "gui/core/strings.h"
#include "gui/paint/pango_ptr.h"
#include "gui/paint/font_check.h"
#include "gui/paint/text_bound.h"

namespace vostrel {

namespace {

struct TTextCache {
    PangoContext* context = nullptr;
    std::unordered_map<std::string, TPangoFontDescription> fonts;
    std::unordered_map<std::string, TPangoLayout> layouts;
    static constexpr size_t kMaxLayouts = 512;
    // What the context was last set up from: cr's scale and turn, and the
    // hash of the font options of cr and its target (see CachedLayout).
    double linear[4] = {};
    unsigned long optionsHash = 0;
    bool setUp = false;
    TBiDiMode direction = TBiDiMode::LeftToRight;
    cairo_font_options_t* options = cairo_font_options_create();  // scratch
    cairo_font_options_t* ownOptions = cairo_font_options_create();  // scratch
};

TTextCache& TextCache() {
    // Never freed: pango's font map outlives any static destructor order.
    static TTextCache* cache = new TTextCache;
    return *cache;
}

std::string FontKey(const TFont& f) {
    return f.Family + '\x1f' + std::to_string(f.Size) + '\x1f' + std::to_string(int(f.Style));
}

PangoFontDescription* FontDescription(const TFont& font, const std::string& key) {
    auto& fonts = TextCache().fonts;
    if (auto it = fonts.find(key); it != fonts.end()) return it->second.get();
    TPangoFontDescription d(pango_font_description_new());
    pango_font_description_set_family(d.get(), font.Family.c_str());
    pango_font_description_set_absolute_size(d.get(), std::max(1.0f, font.Size) * PANGO_SCALE);
    pango_font_description_set_weight(d.get(), Has(font.Style, fsBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d.get(), Has(font.Style, fsItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return fonts.emplace(key, std::move(d)).first->second.get();
}

// Brings the shared context in step with cr.
void FollowContext(TTextCache& cache, cairo_t* cr) {
    // pango_cairo_update_context marks the context changed on every call,
    // even when nothing differs (seen with pango 1.50), and every text of
    // every frame would be shaped anew; so it is called only when what it
    // reads from cr has changed.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_surface_get_font_options(cairo_get_target(cr), cache.options);
    cairo_get_font_options(cr, cache.ownOptions);
    cairo_font_options_merge(cache.options, cache.ownOptions);
    const double linear[4] = {m.xx, m.yx, m.xy, m.yy};
    const unsigned long optionsHash = cairo_font_options_hash(cache.options);
    if (!cache.setUp || !std::equal(linear, linear + 4, cache.linear) || optionsHash != cache.optionsHash) {
        pango_cairo_update_context(cr, cache.context);
        std::copy(linear, linear + 4, cache.linear);
        cache.optionsHash = optionsHash;
        cache.setUp = true;
    }
}

PangoDirection BaseDir(TBiDiMode mode) {
    // Weak: a paragraph's own first strong letter still decides.
    return mode == TBiDiMode::RightToLeft ? PANGO_DIRECTION_WEAK_RTL : PANGO_DIRECTION_WEAK_LTR;
}

}  // namespace

void SetTextBaseDirection(TBiDiMode mode) {
    TTextCache& cache = TextCache();
    if (cache.direction == mode) return;
    cache.direction = mode;
    // Layouts shaped under the other direction would keep it.
    cache.layouts.clear();
    if (cache.context) pango_context_set_base_dir(cache.context, BaseDir(mode));
}

PangoLayout* CachedLayout(cairo_t* cr, const std::string& text, const TFont& font, int wrapWidth, TTextAlign horz,
                          int underlineAt, int ellipsizeAt) {
    if (underlineAt >= 0 && (size_t(underlineAt) >= text.size() || !IsCharStart(text, size_t(underlineAt))))
        underlineAt = -1;
    if (!FontsUsable(font.Family)) return nullptr;
    TTextCache& cache = TextCache();
    if (!cache.context) {
        const TStartupSpan span("pango-context");
        cache.context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        pango_context_set_base_dir(cache.context, BaseDir(cache.direction));
    }
    FollowContext(cache, cr);

    const std::string fontKey = FontKey(font);
    std::string key = fontKey;
    key += '\x1e';
    if (wrapWidth >= 0) key += std::to_string(wrapWidth) + char('0' + int(horz));
    key += '\x1e';
    if (underlineAt >= 0) key += std::to_string(underlineAt);
    key += '\x1e';
    if (wrapWidth < 0 && ellipsizeAt >= 0) key += std::to_string(ellipsizeAt);
    key += '\x1e';
    key += text;
    if (auto it = cache.layouts.find(key); it != cache.layouts.end()) return it->second.get();

    if (cache.layouts.size() >= TTextCache::kMaxLayouts) cache.layouts.clear();
    // Bound once, when shaped; the key keeps the text as given, so a frame
    // that draws it again finds it without scanning it.
    const bool bound = ExceedsShapingBound(text);
    const std::string bounded = bound ? BoundForShaping(text).text : std::string();
    const std::string& shaped = bound ? bounded : text;
    if (bound) underlineAt = -1;  // its offset may no longer fall on its character
    StartupStamp("first-text-layout");
    TPangoLayout layout(pango_layout_new(cache.context));
    PangoLayout* l = layout.get();
    pango_layout_set_font_description(l, FontDescription(font, fontKey));
    pango_layout_set_text(l, shaped.c_str(), int(shaped.size()));
    if (Has(font.Style, fsUnderline | fsStrikeOut) || underlineAt >= 0) {
        PangoAttrList* attrs = pango_attr_list_new();
        if (Has(font.Style, fsUnderline)) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (Has(font.Style, fsStrikeOut)) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
        if (underlineAt >= 0 && !Has(font.Style, fsUnderline)) {
            size_t end = size_t(underlineAt) + 1;
            while (end < text.size() && !IsCharStart(text, end)) ++end;
            PangoAttribute* one = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
            one->start_index = guint(underlineAt);
            one->end_index = guint(end);
            pango_attr_list_insert(attrs, one);
        }
        pango_layout_set_attributes(l, attrs);
        pango_attr_list_unref(attrs);
    }
    if (wrapWidth < 0 && ellipsizeAt >= 0) {
        pango_layout_set_width(l, ellipsizeAt * PANGO_SCALE);
        pango_layout_set_ellipsize(l, PANGO_ELLIPSIZE_END);
    }
    if (wrapWidth >= 0) {
        pango_layout_set_width(l, wrapWidth * PANGO_SCALE);
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(l, horz == TTextAlign::Center     ? PANGO_ALIGN_CENTER
                                      : horz == TTextAlign::Trailing ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_LEFT);
    }
    cache.layouts.emplace(std::move(key), std::move(layout));
    return l;
}

// Fontconfig keeps the parts of its patterns as offsets from the pattern,
// not as pointers, so the leak checker of sanitized builds cannot see that
// pango's font caches still hold them and reports them at exit.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

}  // namespace vostrel
