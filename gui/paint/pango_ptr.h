#pragma once
#include <pango/pangocairo.h>

#include "gui/paint/cairo_ptr.h"

namespace vostrel {

/// Owned pango objects, on the same handle as cairo's (cairo_ptr.h).
using TPangoLayout = TCairoPtr<PangoLayout, g_object_unref>;
/// An owned pango font description.
using TPangoFontDescription = TCairoPtr<PangoFontDescription, pango_font_description_free>;

}  // namespace vostrel
