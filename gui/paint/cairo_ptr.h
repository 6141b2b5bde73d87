#pragma once
#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

// An owned cairo or pango object, released by its own function when the
// handle goes: no destroy call to pair by hand on every path out.
template <typename T, auto Release>
struct TReleaseWith {
    void operator()(T* object) const { Release(object); }
};

template <typename T, auto Release>
using TCairoPtr = std::unique_ptr<T, TReleaseWith<T, Release>>;

using TCairoContext = TCairoPtr<cairo_t, cairo_destroy>;
using TCairoSurface = TCairoPtr<cairo_surface_t, cairo_surface_destroy>;
using TCairoPattern = TCairoPtr<cairo_pattern_t, cairo_pattern_destroy>;
using TPangoLayout = TCairoPtr<PangoLayout, g_object_unref>;
using TPangoFontDescription = TCairoPtr<PangoFontDescription, pango_font_description_free>;
