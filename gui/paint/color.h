#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vostrel {

/// A colour as one 32-bit ARGB value, alpha in the top byte.
using TAlphaColor = uint32_t;

/// Colours by name, opaque (Null is transparent black).
namespace TAlphaColors {
/// The colour of that name; Null is no colour (transparent).
/// @{
constexpr TAlphaColor Null = 0x00000000;
constexpr TAlphaColor Black = 0xFF000000;
constexpr TAlphaColor White = 0xFFFFFFFF;
constexpr TAlphaColor Slategray = 0xFF708090;
constexpr TAlphaColor Gold = 0xFFFFD700;
constexpr TAlphaColor Red = 0xFFFF0000;
constexpr TAlphaColor Darkred = 0xFF8B0000;
constexpr TAlphaColor Yellow = 0xFFFFFF00;
constexpr TAlphaColor Tomato = 0xFFFF6347;
constexpr TAlphaColor Brown = 0xFFA52A2A;
constexpr TAlphaColor Aliceblue = 0xFFF0F8FF;
constexpr TAlphaColor Lightsteelblue = 0xFFB0C4DE;
constexpr TAlphaColor Mediumvioletred = 0xFFC71585;
constexpr TAlphaColor Gray = 0xFF808080;
/// @}
}  // namespace TAlphaColors

/// The colour names accepted in layout data and themes ("claGold", "Gold").
std::optional<TAlphaColor> ColorFromName(std::string_view name);

/// The alpha, red, green or blue byte of a colour.
/// @{
constexpr uint8_t AlphaOf(TAlphaColor c) { return uint8_t(c >> 24); }
constexpr uint8_t RedOf(TAlphaColor c) { return uint8_t(c >> 16); }
constexpr uint8_t GreenOf(TAlphaColor c) { return uint8_t(c >> 8); }
constexpr uint8_t BlueOf(TAlphaColor c) { return uint8_t(c); }
/// @}

/// Each channel of a and b mixed by t (0 gives a, 1 gives b).
inline TAlphaColor BlendColor(TAlphaColor a, TAlphaColor b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= 0) return a;
    if (t >= 1) return b;
    TAlphaColor out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float ca = float((a >> shift) & 0xFF), cb = float((b >> shift) & 0xFF);
        out |= TAlphaColor(ca + (cb - ca) * t + 0.5f) << shift;
    }
    return out;
}

/// c with its alpha multiplied by f.
TAlphaColor FadeColor(TAlphaColor c, float f);

}  // namespace vostrel
