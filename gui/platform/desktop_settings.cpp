/*
 * Turns the desktop's words into settings values and merges the two channels a desktop speaks
 * through. The parse functions map raw text or portal numbers to the enums. MergeDesktopSettings
 * lays the portal's fields over the XSETTINGS ones and falls back to the theme name for the colour
 * scheme. DescribeDesktopSettings prints the result by indexing name tables with the enum values.
 */
#include "gui/platform/desktop_settings.h"

namespace vostrel {

std::optional<TTitlebarAction> ParseTitlebarAction(std::string_view text) {
    // The horizontal and vertical forms fold into a full toggle, since there is no one-axis
    // action.
    if (text == "toggle-maximize" || text == "toggle-maximize-horizontally" || text == "toggle-maximize-vertically")
        return TTitlebarAction::ToggleMaximize;
    if (text == "minimize") return TTitlebarAction::Minimize;
    if (text == "lower") return TTitlebarAction::Lower;
    if (text == "menu") return TTitlebarAction::WindowMenu;
    if (text == "none") return TTitlebarAction::None;
    return std::nullopt;
}

TColourScheme ColourSchemeFromPortal(uint32_t value) {
    switch (value) {
        case 1: return TColourScheme::PreferDark;
        case 2: return TColourScheme::PreferLight;
        default: return TColourScheme::NoPreference;
    }
}

TColourScheme ColourSchemeFromThemeName(std::string_view name) {
    constexpr std::string_view kDark = "-dark";
    // The name must be strictly longer than the suffix, so a bare "-dark" is not dark while
    // "Adwaita-dark" is.
    const bool dark = name.size() > kDark.size() && name.substr(name.size() - kDark.size()) == kDark;
    return dark ? TColourScheme::PreferDark : TColourScheme::NoPreference;
}

std::string DescribeDesktopSettings(const TDesktopSettings& s) {
    auto number = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("-"); };
    // Both tables are indexed by the enum's value, so their entries must follow the enums'
    // declaration order.
    static constexpr const char* kActions[] = {"toggle-maximize", "minimize", "lower", "menu", "none"};
    static constexpr const char* kSchemes[] = {"none", "dark", "light"};
    std::string out = "double-click=" + number(s.doubleClickMs);
    out += " action=";
    out += s.titlebarDoubleClick ? kActions[int(*s.titlebarDoubleClick)] : "-";
    out += " layout=" + (s.buttonLayout ? "\"" + *s.buttonLayout + "\"" : std::string("-"));
    out += " scheme=";
    out += kSchemes[int(s.colourScheme)];
    out += " theme=\"" + s.themeName + "\"";
    out += " tooltip=" + number(s.tooltipDelayMs);
    return out;
}

TDesktopSettings MergeDesktopSettings(const TDesktopSettings& xsettings, const TDesktopSettings& portal) {
    TDesktopSettings s = xsettings;
    if (portal.doubleClickMs) s.doubleClickMs = portal.doubleClickMs;
    if (portal.titlebarDoubleClick) s.titlebarDoubleClick = portal.titlebarDoubleClick;
    if (portal.buttonLayout) s.buttonLayout = portal.buttonLayout;
    if (portal.tooltipDelayMs) s.tooltipDelayMs = portal.tooltipDelayMs;
    if (!portal.themeName.empty()) s.themeName = portal.themeName;
    // This reads s.themeName, which already holds the portal's name when the portal gave one, so a
    // portal theme ending in "-dark" counts before an XSETTINGS one.
    s.colourScheme = portal.colourScheme != TColourScheme::NoPreference ? portal.colourScheme
                     : xsettings.colourScheme != TColourScheme::NoPreference
                         ? xsettings.colourScheme
                         : ColourSchemeFromThemeName(s.themeName);
    return s;
}

}  // namespace vostrel
