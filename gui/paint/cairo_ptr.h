#pragma once
#include <cairo.h>

#include <memory>

namespace vostrel {

// An owned cairo or pango object, released by its own function when the
// handle goes: no destroy call to pair by hand on every path out. The pango
// handles are in pango_ptr.h, so that what needs only cairo's does not
// include pango.
template <typename T, auto Release>
struct TReleaseWith {
    void operator()(T* object) const { Release(object); }
};

template <typename T, auto Release>
using TCairoPtr = std::unique_ptr<T, TReleaseWith<T, Release>>;

using TCairoContext = TCairoPtr<cairo_t, cairo_destroy>;
using TCairoSurface = TCairoPtr<cairo_surface_t, cairo_surface_destroy>;
using TCairoPattern = TCairoPtr<cairo_pattern_t, cairo_pattern_destroy>;

}  // namespace vostrel
