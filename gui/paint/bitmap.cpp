#include "gui/paint/bitmap.h"

#include <cairo.h>
#include <cstring>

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

TBitmap::TBitmap(const TBitmap& o) : fSurface(o.fSurface ? cairo_surface_reference(o.fSurface) : nullptr),
                                     fSourceName(o.fSourceName) {}

TBitmap& TBitmap::operator=(const TBitmap& o) {
    if (this == &o) return *this;
    cairo_surface_t* s = o.fSurface ? cairo_surface_reference(o.fSurface) : nullptr;
    Clear();
    fSurface = s;
    fSourceName = o.fSourceName;
    return *this;
}

TBitmap::~TBitmap() { Clear(); }

void TBitmap::Clear() {
    if (fSurface) cairo_surface_destroy(fSurface);
    fSurface = nullptr;
    fSourceName.clear();
}

bool TBitmap::LoadFromPng(std::string_view bytes, std::string sourceName) {
    Clear();
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    PngReader reader{bytes};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadChunk, &reader);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    fSurface = s;
    fSourceName = std::move(sourceName);
    return true;
}

int TBitmap::Width() const { return fSurface ? cairo_image_surface_get_width(fSurface) : 0; }
int TBitmap::Height() const { return fSurface ? cairo_image_surface_get_height(fSurface) : 0; }

uint32_t TBitmap::PixelAt(int x, int y) const {
    if (!fSurface || x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    cairo_surface_flush(fSurface);
    const unsigned char* row = cairo_image_surface_get_data(fSurface) + y * cairo_image_surface_get_stride(fSurface);
    uint32_t premul;
    std::memcpy(&premul, row + 4 * x, 4);
    // Cairo keeps premultiplied alpha; undo it so callers see plain ARGB.
    uint32_t a = premul >> 24;
    if (a == 0) return 0;
    auto un = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
    return (a << 24) | (un((premul >> 16) & 0xFF) << 16) | (un((premul >> 8) & 0xFF) << 8) | un(premul & 0xFF);
}
