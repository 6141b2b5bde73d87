#pragma once
#include "gui/paint/bitmap.h"

namespace vostrel {

/// A picture drawn smaller than it is would be resampled by cairo's filter on
/// every paint, which for a photo costs more than the rest of a window. This
/// resamples it once per size: the copy is kept with the picture's pixels
/// (shared by every TBitmap that shares them) and freed with them.
///
/// The copy is exactly width x height; the pointer stays owned by the cache
/// and is valid while the picture lives and the size is among the few most
/// recently asked for.
cairo_surface_t* ScaledCopy(const TBitmap& bitmap, int width, int height);
/// The same for one drawing of a picture (see TBitmap::SourceFor).
cairo_surface_t* ScaledCopy(cairo_surface_t* source, int width, int height);

}  // namespace vostrel
