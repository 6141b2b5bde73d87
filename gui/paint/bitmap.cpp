#include "gui/paint/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "gui/core/internal/startup_timeline.h"
#include "gui/paint/cairo_ptr.h"

namespace vostrel {

namespace {
// One drawing of a picture, decoded at first use. Its PNG bytes are kept
// until then: a copy, or the caller's own when they outlive the picture.
struct TDrawing {
    std::string owned;
    std::string_view png;
    uint32_t width = 0, height = 0;  // from the PNG's header
    TCairoSurface surface;
    bool decoded = false;

    TDrawing() = default;
    TDrawing(const TDrawing&) = delete;
    TDrawing& operator=(const TDrawing&) = delete;
    cairo_surface_t* Surface() {
        if (!decoded) Decode();
        return surface.get();
    }
    void Decode();
};
}  // namespace

struct TBitmap::TPicture {
    // The first drawing, then the larger ones by width.
    std::vector<std::unique_ptr<TDrawing>> drawings;
};

namespace {
struct PngReader {
    std::string_view data;
    size_t pos = 0;
};

cairo_status_t ReadChunk(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    if (r->data.size() - r->pos < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data.data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::optional<std::pair<uint32_t, uint32_t>> PngHeaderSize(std::string_view png) {
    if (png.size() < 24 || png.substr(0, 8) != "\x89PNG\r\n\x1a\n" || png.substr(12, 4) != "IHDR") return std::nullopt;
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
        return v;
    };
    return std::pair{be32(16), be32(20)};
}

void TDrawing::Decode() {
    const TStartupSpan span("picture-decode");
    decoded = true;
    PngReader reader{png};
    TCairoSurface s(cairo_image_surface_create_from_png_stream(ReadChunk, &reader));
    if (cairo_surface_status(s.get()) == CAIRO_STATUS_SUCCESS) surface = std::move(s);
    png = {};
    std::string().swap(owned);
}

void TBitmap::Clear() {
    fPicture.reset();
    fSourceName.clear();
}

namespace {
std::unique_ptr<TDrawing> DrawingOf(std::string_view bytes, bool bytesOutlive) {
    const auto size = PngHeaderSize(bytes);
    if (!size) return nullptr;
    auto d = std::make_unique<TDrawing>();
    if (bytesOutlive) {
        d->png = bytes;
    } else {
        d->owned.assign(bytes);
        d->png = d->owned;
    }
    d->width = size->first;
    d->height = size->second;
    return d;
}
}  // namespace

bool TBitmap::LoadFromPng(std::string_view bytes, std::string sourceName, bool bytesOutlive) {
    Clear();
    auto drawing = DrawingOf(bytes, bytesOutlive);
    if (!drawing) return false;
    fPicture = std::make_shared<TPicture>();
    fPicture->drawings.push_back(std::move(drawing));
    fSourceName = std::move(sourceName);
    return true;
}

bool TBitmap::AddLargerPng(std::string_view bytes, bool bytesOutlive) {
    auto drawing = DrawingOf(bytes, bytesOutlive);
    if (!fPicture || !drawing) return false;
    auto& all = fPicture->drawings;
    if (drawing->width <= all.front()->width || drawing->height <= all.front()->height) return false;
    // Kept by width, so that the first large enough is the smallest that is.
    auto at = std::find_if(all.begin(), all.end(), [&](const auto& d) { return d->width > drawing->width; });
    all.insert(at, std::move(drawing));
    return true;
}

cairo_surface_t* TBitmap::Surface() const { return fPicture ? fPicture->drawings.front()->Surface() : nullptr; }

int TBitmap::SourceCount() const { return fPicture ? int(fPicture->drawings.size()) : 0; }

cairo_surface_t* TBitmap::SourceFor(double width, double height) const {
    if (!fPicture) return nullptr;
    auto& all = fPicture->drawings;
    // Half a pixel of slack: a 28-pixel drawing serves 28.4 device pixels
    // better than a 56-pixel one brought down by half.
    auto it = std::find_if(all.begin(), all.end(),
                           [&](const auto& d) { return d->width + 0.5 >= width && d->height + 0.5 >= height; });
    TDrawing& chosen = it == all.end() ? *all.back() : **it;
    // A larger drawing that does not decode leaves the first one to draw.
    if (cairo_surface_t* s = chosen.Surface()) return s;
    return all.front()->Surface();
}

int TBitmap::Width() const {
    cairo_surface_t* s = Surface();
    return s ? cairo_image_surface_get_width(s) : 0;
}

int TBitmap::Height() const {
    cairo_surface_t* s = Surface();
    return s ? cairo_image_surface_get_height(s) : 0;
}

uint32_t TBitmap::PixelAt(int x, int y) const {
    cairo_surface_t* s = Surface();
    if (!s || x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    cairo_surface_flush(s);
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    uint32_t premul;
    std::memcpy(&premul, row + 4 * x, 4);
    // Cairo keeps premultiplied alpha; undo it so callers see plain ARGB.
    uint32_t a = premul >> 24;
    if (a == 0) return 0;
    auto un = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
    return (a << 24) | (un((premul >> 16) & 0xFF) << 16) | (un((premul >> 8) & 0xFF) << 8) | un(premul & 0xFF);
}

}  // namespace vostrel
