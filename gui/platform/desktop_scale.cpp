#include "gui/platform/desktop_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vostrel {

namespace {

constexpr double kDefaultDpi = 96;

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// A positive, finite number and nothing else; from_chars ignores the locale,
// which a decimal comma in the user's would otherwise break.
std::optional<double> PositiveNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

std::optional<double> PositiveNumber(const std::optional<std::string>& text) {
    return text ? PositiveNumber(std::string_view(*text)) : std::nullopt;
}

double Clamped(double scale) { return std::clamp(scale, kMinScale, kMaxScale); }

// A dpi-derived scale: 100 dpi would put nearly every edge between two
// device pixels for a 4 % larger window, so it rounds to a quarter.
double FromDpi(double dpi, double dpiScale) { return Clamped(std::round(dpi / kDefaultDpi * dpiScale * 4) / 4); }

}  // namespace

std::optional<std::string> XResourceValue(std::string_view resources, std::string_view name) {
    std::optional<std::string> found;
    while (!resources.empty()) {
        const size_t eol = resources.find('\n');
        const std::string_view line = resources.substr(0, eol);
        resources = eol == std::string_view::npos ? std::string_view() : resources.substr(eol + 1);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && Trim(line.substr(0, colon)) == name)
            found = std::string(Trim(line.substr(colon + 1)));
    }
    return found;
}

TWindowStart FitWindowToScreen(double scale, TWindowPos size, TWindowPos minimum, TWindowPos room) {
    TWindowStart start{scale, size};
    if (room.X <= 0 || room.Y <= 0) return start;
    double fits = scale;
    if (minimum.X > 0) fits = std::min(fits, double(room.X) / minimum.X);
    if (minimum.Y > 0) fits = std::min(fits, double(room.Y) / minimum.Y);
    // In quarters, as a dpi-derived scale, so that edges stay on device pixels.
    if (fits < scale) start.scale = std::max(kMinScale, std::floor(fits * 4) / 4);
    const auto cut = [&](int want, int least, int device) {
        const int most = int(std::floor(device / start.scale + 1e-6));
        return std::max(std::min(want, most), least);
    };
    start.size = {cut(size.X, minimum.X, room.X), cut(size.Y, minimum.Y, room.Y)};
    return start;
}

TDesktopScale DesktopScale(const TScaleInputs& in) {
    if (auto v = PositiveNumber(in.vostrelScale)) return {Clamped(*v), TScaleSource::VostrelScale};
    if (auto v = PositiveNumber(in.gdkScale)) return {Clamped(*v), TScaleSource::GdkScale};
    if (in.outputScale && std::isfinite(*in.outputScale) && *in.outputScale > 0)
        return {Clamped(*in.outputScale), TScaleSource::OutputScale};
    const double dpiScale = PositiveNumber(in.gdkDpiScale).value_or(1);
    // Xft/DPI is in 1024ths; -1 (and anything not positive) means "no opinion".
    if (in.xsettingsDpi && *in.xsettingsDpi > 0)
        return {FromDpi(*in.xsettingsDpi / 1024.0, dpiScale), TScaleSource::XSettingsDpi};
    if (auto text = XResourceValue(in.xresources, "Xft.dpi"))
        if (auto dpi = PositiveNumber(std::string_view(*text)))
            return {FromDpi(*dpi, dpiScale), TScaleSource::XResourcesDpi};
    return {FromDpi(kDefaultDpi, dpiScale), TScaleSource::Default};
}

}  // namespace vostrel
