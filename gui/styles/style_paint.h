#pragma once
#include "gui/core/geometry.h"
#include "gui/paint/color.h"
#include "gui/styles/theme.h"

namespace vostrel {

class TCanvas;

// Drawing pieces that several control painters share.

/// A button-like surface: the theme's gradient blended towards its hover
/// colour by `hover` and then towards its pressed colour by `pressed` (both
/// 0..1), with the outline on top.
void PaintSurface(TCanvas& canvas, const TRectF& r, const TSurfaceTheme& s, float hover, float pressed);
/// The solid colour a round surface (radio circle) shows for the same state.
TAlphaColor SurfaceColor(const TSurfaceTheme& s, float hover, float pressed);
/// The keyboard-focus glow: a ring in the accent colour just inside r and a
/// fainter one inside that.
void PaintFocusGlow(TCanvas& canvas, const TRectF& r, float radius, TAlphaColor color);

}  // namespace vostrel
