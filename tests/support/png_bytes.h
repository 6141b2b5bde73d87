#pragma once
#include <cairo.h>

#include <string>

namespace vostrel {

// The PNG file cairo writes for a surface, as bytes, for tests that load
// pictures from memory.
inline std::string PngBytes(cairo_surface_t* surface) {
    std::string out;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    return out;
}

}  // namespace vostrel
