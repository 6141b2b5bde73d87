#pragma once
#include <cairo.h>

#include "gui/core/geometry.h"
#include "gui/paint/color.h"

namespace vostrel {

// Path pieces and the colour source shared by the canvas and the effects,
// so that a rounded shape and its glow follow the same outline.

/// A quarter (or any arc) of an ellipse of radii rx, ry centred on (cx, cy),
/// from angle `from` to `to` in radians, added to the current path.
void EllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to);

/// Radii no larger than half the rectangle's sides, as the corners can hold;
/// both 0 (square corners) when either is 0 or less.
void ClampRadii(const TRectF& r, float& rx, float& ry);

/// A rectangle with elliptic corners of radii rx, ry (clamped as above) as
/// one closed sub-path.
void RoundRectPath(cairo_t* cr, const TRectF& r, float rx, float ry);

/// Sets cr's source to a colour, its alpha multiplied by opacity.
void SetSourceColor(cairo_t* cr, TAlphaColor c, double opacity = 1);

}  // namespace vostrel
