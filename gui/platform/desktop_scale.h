#pragma once
// How many device pixels the desktop wants for one logical pixel, decided
// from what the desktop says. A pure function of its inputs: the platform
// gathers them (sdl_desktop_scale.cpp), tests pass tables of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gui/platform/backend.h"

namespace vostrel {

/// Everything the scale is read from; an input that is absent stays empty.
struct TScaleInputs {
    std::optional<std::string> vostrelScale{};  ///< VOSTREL_SCALE
    std::optional<std::string> gdkScale{};      ///< GDK_SCALE
    std::optional<std::string> gdkDpiScale{};   ///< GDK_DPI_SCALE
    /// The compositor's scale for the window's output, when the window is a
    /// native Wayland one (SDL's pixel size over its window size).
    std::optional<double> outputScale{};
    /// XSETTINGS Xft/DPI: dots per inch times 1024, -1 for "the default".
    std::optional<int32_t> xsettingsDpi{};
    /// The root window's RESOURCE_MANAGER text, where Xft.dpi may be.
    std::string_view xresources{};
};

/// Which input DesktopScale took its scale from.
enum class TScaleSource { VostrelScale, GdkScale, OutputScale, XSettingsDpi, XResourcesDpi, Default };

/// A scale and the input it came from.
struct TDesktopScale {
    /// Device pixels per logical pixel.
    double scale = 1;
    /// Where it came from.
    TScaleSource source = TScaleSource::Default;
};

/// The range a scale is clamped to.
/// @{
inline constexpr double kMinScale = 0.5, kMaxScale = 4;
/// @}

/// The first usable input wins, in this order:
///   VOSTREL_SCALE; GDK_SCALE; the Wayland output scale; XSETTINGS Xft/DPI;
///   Xft.dpi in the X resources; else 96 dpi.
/// A dots-per-inch figure counts as dpi / 96, times GDK_DPI_SCALE when that
/// is set (GDK_DPI_SCALE alone therefore scales a desktop that says nothing),
/// rounded to a quarter so that edges stay on device pixels.
/// Values that are not numbers, zero, negative or infinite are ignored (the
/// next input is asked); the rest is clamped to kMinScale..kMaxScale.
TDesktopScale DesktopScale(const TScaleInputs& in);

/// How a window starts on a screen whose work area is `room` device pixels
/// ({0, 0} when unknown). The desktop's scale is lowered, to the largest
/// quarter at which the window's minimum client size (its title bar) fits,
/// but never below kMinScale; the client size is then cut to the work area
/// at that scale, never below the minimum. Sizes in logical pixels.
struct TWindowStart {
    /// The scale to start at.
    double scale = 1;
    /// The client size to start at, in logical pixels.
    TWindowPos size{};
};
/// See TWindowStart.
TWindowStart FitWindowToScreen(double scale, TWindowPos size, TWindowPos minimum, TWindowPos room);

/// The value a resource database text ("name:\tvalue" lines) gives a name,
/// the last one when it appears more than once.
std::optional<std::string> XResourceValue(std::string_view resources, std::string_view name);

}  // namespace vostrel
