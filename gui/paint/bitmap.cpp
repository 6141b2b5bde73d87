#include "gui/paint/bitmap.h"

#include <cairo.h>
#include <cstring>

struct TBitmap::TPicture {
    std::string png;  // until decoded
    cairo_surface_t* surface = nullptr;
    bool decoded = false;

    ~TPicture() {
        if (surface) cairo_surface_destroy(surface);
    }
    void Decode();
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

void TBitmap::TPicture::Decode() {
    decoded = true;
    PngReader reader{png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadChunk, &reader);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        surface = s;
    else
        cairo_surface_destroy(s);
    std::string().swap(png);
}

void TBitmap::Clear() {
    fPicture.reset();
    fSourceName.clear();
}

bool TBitmap::LoadFromPng(std::string_view bytes, std::string sourceName) {
    Clear();
    if (!PngHeaderSize(bytes)) return false;
    fPicture = std::make_shared<TPicture>();
    fPicture->png.assign(bytes);
    fSourceName = std::move(sourceName);
    return true;
}

cairo_surface_t* TBitmap::Surface() const {
    if (!fPicture) return nullptr;
    if (!fPicture->decoded) fPicture->Decode();
    return fPicture->surface;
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
