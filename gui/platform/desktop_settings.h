#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel {

/// What a double-click on a title bar does, as the desktop names it.
enum class TTitlebarAction { ToggleMaximize, Minimize, Lower, WindowMenu, None };

/// The desktop's light or dark preference.
enum class TColourScheme { NoPreference, PreferDark, PreferLight };

/// The desktop's settings a window follows. An empty value means the
/// desktop said nothing about it; the program's own default stays then.
struct TDesktopSettings {
    /// The double-click time, in milliseconds.
    std::optional<int> doubleClickMs;
    /// What a double-click on the title bar does.
    std::optional<TTitlebarAction> titlebarDoubleClick;
    /// GTK's form, "close,minimize:maximize": buttons before the colon go on
    /// the leading side. Kept as the desktop wrote it; the title bar reads it
    /// (ParseDecorationLayout, titlebar/button_layout.h).
    std::optional<std::string> buttonLayout;
    /// Light, dark, or no preference.
    TColourScheme colourScheme = TColourScheme::NoPreference;
    /// The GTK theme's name; empty when the desktop gives none.
    std::string themeName;
    /// How long the pointer rests before a tooltip shows.
    std::optional<int> tooltipDelayMs;
    /// Same values.
    bool operator==(const TDesktopSettings&) const = default;
};

/// "toggle-maximize", "minimize", "lower", "menu", "none" (and GNOME's
/// "toggle-maximize-horizontally"/"-vertically", taken as toggling both);
/// nullopt for anything else.
std::optional<TTitlebarAction> ParseTitlebarAction(std::string_view text);
/// The portal's color-scheme value: 1 prefers dark, 2 light, else none.
TColourScheme ColourSchemeFromPortal(uint32_t value);
/// A GTK theme name ending in "-dark" (Adwaita-dark) says the desktop is dark.
TColourScheme ColourSchemeFromThemeName(std::string_view name);

/// One line naming every value (unset ones as "-"), for a debug print:
/// double-click=400 action=minimize layout="close:minimize" scheme=dark theme="Adwaita-dark" tooltip=-
std::string DescribeDesktopSettings(const TDesktopSettings& settings);

/// One desktop speaks through XSETTINGS and the settings portal at once: the
/// portal's word wins where it says something, XSETTINGS fills the rest, and
/// a dark theme name counts as a dark preference when nothing else says one.
TDesktopSettings MergeDesktopSettings(const TDesktopSettings& xsettings, const TDesktopSettings& portal);

}  // namespace vostrel
