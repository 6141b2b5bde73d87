#include "gui/paint/scaled_copy.h"

#include <algorithm>
#include <array>

#include "gui/paint/cairo_ptr.h"

namespace vostrel {

namespace {

// A picture is rarely drawn at more than a couple of sizes at once (the
// slices of a framed picture are the most); older sizes are dropped.
constexpr size_t kSizesKept = 4;

struct TEntry {
    int width = 0, height = 0;
    TCairoSurface surface;
};

struct TCache {
    std::array<TEntry, kSizesKept> entries{};  // most recently used first
};

const cairo_user_data_key_t kCacheKey{};

TCairoSurface Resample(cairo_surface_t* source, int srcW, int srcH, int width, int height) {
    TCairoSurface copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const TCairoContext context(cairo_create(copy.get()));
    cairo_t* cr = context.get();
    cairo_scale(cr, double(width) / srcW, double(height) / srcH);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_t* p = cairo_get_source(cr);
    // The same edges and filter as drawing the picture directly.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    return copy;
}

}  // namespace

cairo_surface_t* ScaledCopy(const TBitmap& bitmap, int width, int height) {
    return ScaledCopy(bitmap.Surface(), width, height);
}

cairo_surface_t* ScaledCopy(cairo_surface_t* source, int width, int height) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    auto* cache = static_cast<TCache*>(cairo_surface_get_user_data(source, &kCacheKey));
    if (!cache) {
        cache = new TCache;
        if (cairo_surface_set_user_data(source, &kCacheKey, cache, [](void* c) { delete static_cast<TCache*>(c); }) !=
            CAIRO_STATUS_SUCCESS) {
            delete cache;
            return nullptr;
        }
    }
    auto& entries = cache->entries;
    auto hit = std::find_if(entries.begin(), entries.end(),
                            [&](const TEntry& e) { return e.surface && e.width == width && e.height == height; });
    if (hit == entries.end()) {
        // The least recently used size makes room.
        hit = entries.end() - 1;
        *hit = {width, height,
                Resample(source, cairo_image_surface_get_width(source), cairo_image_surface_get_height(source), width,
                         height)};
        if (cairo_surface_status(hit->surface.get()) != CAIRO_STATUS_SUCCESS) {
            *hit = {};
            return nullptr;
        }
    }
    std::rotate(entries.begin(), hit, hit + 1);
    return entries.front().surface.get();
}

}  // namespace vostrel
