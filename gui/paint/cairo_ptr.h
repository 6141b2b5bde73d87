#pragma once
#include <cairo.h>

#include <memory>

namespace vostrel {

/// The deleter of an owned cairo or pango object: its own release function.
///
/// The handle releases the object when it goes: no destroy call to pair by
/// hand on every path out. The pango handles are in pango_ptr.h, so that
/// what needs only cairo's does not include pango.
template <typename T, auto Release>
struct TReleaseWith {
    /// Releases object.
    void operator()(T* object) const { Release(object); }
};

/// An owned cairo object of type T, released by Release.
template <typename T, auto Release>
using TCairoPtr = std::unique_ptr<T, TReleaseWith<T, Release>>;

/// An owned cairo context.
using TCairoContext = TCairoPtr<cairo_t, cairo_destroy>;
/// An owned cairo surface.
using TCairoSurface = TCairoPtr<cairo_surface_t, cairo_surface_destroy>;
/// An owned cairo pattern.
using TCairoPattern = TCairoPtr<cairo_pattern_t, cairo_pattern_destroy>;

}  // namespace vostrel
