#pragma once
// Conversions between a form's logical pixels and a window's device pixels
// at a scale, for the platforms' window handles.
#include <algorithm>
#include <climits>
#include <cmath>

namespace window_scale_detail {
// Window places reach the whole int range (a drag clamps there); scaled,
// they must not overflow the conversion back.
inline int ToInt(double v) { return int(std::clamp(v, double(INT_MIN), double(INT_MAX))); }
}  // namespace window_scale_detail

// The device pixels a window of `logical` pixels spans: rounded down, so
// that the logical area always covers every device pixel (no unpainted
// sliver at the right or bottom edge).
inline int DeviceSpan(int logical, double scale) {
    return window_scale_detail::ToInt(std::floor(logical * scale + 1e-6));
}

// The logical size of a window `device` pixels wide: the smallest that
// covers it, or `current` when that is what spans exactly these pixels
// (so sizes the program asked for come back unchanged at any scale).
inline int LogicalSpan(int device, double scale, int current) {
    if (DeviceSpan(current, scale) == device) return current;
    return window_scale_detail::ToInt(std::ceil(device / scale - 1e-6));
}

// A window position in device pixels, and back. The way back answers
// `last` (the place last asked for) when that lands on the same device
// pixel, since below a scale of 1 several logical places share one.
inline int DeviceCoord(int logical, double scale) { return window_scale_detail::ToInt(std::round(logical * scale)); }
inline int LogicalCoord(int device, double scale, int last) {
    if (DeviceCoord(last, scale) == device) return last;
    return window_scale_detail::ToInt(std::round(device / scale));
}
