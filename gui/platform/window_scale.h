#pragma once
// Conversions between a form's logical pixels and a window's device pixels
// at a scale, for the platforms' window handles.
#include <algorithm>
#include <climits>
#include <cmath>

#include "gui/platform/backend.h"

namespace vostrel {

namespace window_scale_detail {
/// Window places reach the whole int range (a drag clamps there); scaled,
/// they must not overflow the conversion back.
inline int ToInt(double v) { return int(std::clamp(v, double(INT_MIN), double(INT_MAX))); }
}  // namespace window_scale_detail

/// The device pixels a window of `logical` pixels spans: rounded down, so
/// that the logical area always covers every device pixel (no unpainted
/// sliver at the right or bottom edge).
inline int DeviceSpan(int logical, double scale) {
    return window_scale_detail::ToInt(std::floor(logical * scale + 1e-6));
}

/// The logical size of a window `device` pixels wide: the smallest that
/// covers it, or `current` when that is what spans exactly these pixels
/// (so sizes the program asked for come back unchanged at any scale).
inline int LogicalSpan(int device, double scale, int current) {
    if (DeviceSpan(current, scale) == device) return current;
    return window_scale_detail::ToInt(std::ceil(device / scale - 1e-6));
}

/// A window's place on one axis. The window manager places windows at device
/// pixels, which at a scale may lie between two logical places (an odd pixel
/// at scale 2). The logical place is the one at or before it; a move keeps
/// the window's offset from it, so a window moved by n logical pixels moves
/// by n x scale device pixels exactly and a dragged window lands where the
/// pointer left it.
inline int LogicalPlace(int device, double scale) {
    return window_scale_detail::ToInt(std::floor(device / scale + 1e-9));
}
/// The device place for a move to `logical` of a window now at `fromDevice`,
/// whose logical place is `fromLogical`.
inline int DevicePlace(int logical, double scale, int fromDevice, int fromLogical) {
    return window_scale_detail::ToInt(std::round(logical * scale + (fromDevice - fromLogical * scale)));
}

/// Both axes of a window's place, with the place last asked for: a window
/// where the last move put it is at the logical place asked for (below a
/// scale of 1 several logical places share a device pixel).
struct TWindowPlace {
    TWindowPos asked{};        ///< logical
    TWindowPos askedDevice{};  ///< where that put the window
    /// Whether a move was asked for.
    bool hasAsked = false;

    /// The logical place of a window at `device`: the place asked for when the
    /// window is where that put it.
    TWindowPos Logical(TWindowPos device, double scale) const {
        if (hasAsked && device == askedDevice) return asked;
        return {LogicalPlace(device.X, scale), LogicalPlace(device.Y, scale)};
    }
    /// A move to `logical` of a window now at `device`: where it goes.
    TWindowPos Ask(TWindowPos logical, double scale, TWindowPos device) {
        const TWindowPos from = Logical(device, scale);
        askedDevice = {DevicePlace(logical.X, scale, device.X, from.X),
                       DevicePlace(logical.Y, scale, device.Y, from.Y)};
        asked = logical;
        hasAsked = true;
        return askedDevice;
    }
};

}  // namespace vostrel
