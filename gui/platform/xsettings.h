#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include "gui/platform/desktop_settings.h"

namespace vostrel {

/// One XSETTINGS setting: an integer or a string (colours are skipped).
struct TXSetting {
    /// The integer value, for an integer setting.
    std::optional<int32_t> integer;
    /// The text, for a string setting.
    std::optional<std::string> text;
};
/// Settings by name ("Net/DoubleClickTime").
using TXSettings = std::map<std::string, TXSetting, std::less<>>;

/// The settings the program reads (XSettingNames) from an XSETTINGS blob,
/// the format the desktops' settings managers publish on
/// _XSETTINGS_SETTINGS; every other entry is stepped over without a copy (a
/// manager may publish megabytes). What follows a malformed entry is
/// dropped, what came before it kept.
TXSettings ParseXSettings(std::string_view blob);
/// Those names: the ones DesktopSettingsFromXSettings follows, and Xft/DPI.
std::span<const std::string_view> XSettingNames();

/// The settings a window follows, from XSETTINGS' names: Net/DoubleClickTime,
/// Gtk/TitlebarDoubleClick, Gtk/DecorationLayout, Net/ThemeName,
/// Gtk/TooltipTimeout.
TDesktopSettings DesktopSettingsFromXSettings(const TXSettings& settings);

}  // namespace vostrel
