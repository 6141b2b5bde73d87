/*
 * Turns colour names into ARGB values and fades a colour's alpha. ColorFromName passes the name
 * through LowerCaseLocale, drops a leading "cla" and scans kNamed in order. For example, "claGold"
 * and "Gold" both find Gold, and an unknown name gives nullopt.
 */
#include "gui/paint/color.h"

#include <string>
#include "gui/core/strings.h"

namespace vostrel {

namespace {
struct NamedColor {
    std::string_view name;  // lower case, without the "cla" prefix
    TAlphaColor value;
};
// Some entries are written as literal values rather than TAlphaColors constants, and every name
// here is distinct.
constexpr NamedColor kNamed[] = {
    {"null", TAlphaColors::Null},           {"black", TAlphaColors::Black},
    {"white", TAlphaColors::White},         {"slategray", TAlphaColors::Slategray},
    {"gold", TAlphaColors::Gold},           {"red", TAlphaColors::Red},
    {"darkred", TAlphaColors::Darkred},     {"yellow", TAlphaColors::Yellow},
    {"tomato", TAlphaColors::Tomato},       {"brown", TAlphaColors::Brown},
    {"aliceblue", TAlphaColors::Aliceblue}, {"lightsteelblue", TAlphaColors::Lightsteelblue},
    {"mediumvioletred", TAlphaColors::Mediumvioletred}, {"gray", TAlphaColors::Gray},
    {"orange", 0xFFFFA500},                 {"green", 0xFF008000},
    {"blue", 0xFF0000FF},                   {"silver", 0xFFC0C0C0},
    {"teal", 0xFF008080},                   {"navy", 0xFF000080},
};
}  // namespace

std::optional<TAlphaColor> ColorFromName(std::string_view name) {
    std::string key = LowerCaseLocale(name);
    if (key.rfind("cla", 0) == 0) key.erase(0, 3);
    for (const auto& n : kNamed)
        if (n.name == key) return n.value;
    return std::nullopt;
}

TAlphaColor FadeColor(TAlphaColor c, float f) {
    const float a = float(AlphaOf(c)) * std::clamp(f, 0.0f, 1.0f);
    return (c & 0x00FFFFFF) | (TAlphaColor(a + 0.5f) << 24);
}

}  // namespace vostrel
