/*
 * Reads an XSETTINGS blob and turns it into desktop settings. ParseXSettings takes the byte order
 * from the first byte and the entry count from offset 8, then walks the entries from offset 12.
 * Each entry is a type, a name length, a name padded to 4 bytes and a 4-byte serial, followed by a
 * value whose size depends on the type. Only names listed in kNames are stored.
 * DesktopSettingsFromXSettings then accepts only values within bounds.
 */
#include "gui/platform/xsettings.h"

#include <algorithm>

namespace vostrel {

namespace {
constexpr std::string_view kNames[] = {"Net/DoubleClickTime", "Gtk/TitlebarDoubleClick", "Gtk/DecorationLayout",
                                       "Net/ThemeName",       "Gtk/TooltipTimeout",      "Xft/DPI"};
}  // namespace

std::span<const std::string_view> XSettingNames() { return kNames; }

TXSettings ParseXSettings(std::string_view blob) {
    TXSettings out;
    // A blob shorter than the 12-byte header yields no settings.
    if (blob.size() < 12) return out;
    // A nonzero first byte means the integers are most significant byte first.
    const bool msbFirst = blob[0] != 0;
    auto u16 = [&](size_t at) {
        auto b = [&](size_t i) { return uint32_t(uint8_t(blob[at + i])); };
        return msbFirst ? (b(0) << 8 | b(1)) : (b(1) << 8 | b(0));
    };
    auto u32 = [&](size_t at) {
        auto b = [&](size_t i) { return uint32_t(uint8_t(blob[at + i])); };
        return msbFirst ? (b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3)) : (b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0));
    };
    // pad4 rounds up to a multiple of 4; for example, 5 becomes 8 and 8 stays 8.
    auto pad4 = [](size_t n) { return (n + 3) & ~size_t(3); };
    const uint32_t count = u32(8);
    size_t at = 12;
    // The count comes from the blob itself. Every step checks the bounds, so an inflated count
    // stops at the blob's end.
    for (uint32_t i = 0; i < count; ++i) {
        if (at + 4 > blob.size()) return out;
        const uint8_t type = uint8_t(blob[at]);
        const size_t nameLen = u16(at + 2);
        const size_t nameAt = at + 4;
        // For example, nameLen 19 at offset 12 puts the name at 16 and the value at 16 + 20 + 4 =
        // 40.
        at = nameAt + pad4(nameLen) + 4;  // name, then the last-change serial
        if (at > blob.size()) return out;
        const std::string_view name = blob.substr(nameAt, nameLen);
        const bool wanted = std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
        switch (type) {
            case 0:  // integer
                if (at + 4 > blob.size()) return out;
                // A duplicated name keeps its last value.
                if (wanted) out[std::string(name)].integer = int32_t(u32(at));
                at += 4;
                break;
            case 1: {  // string
                if (at + 4 > blob.size()) return out;
                const size_t len = u32(at);
                // The check is written as a subtraction so that `at + 4 + len` cannot overflow.
                // The check above guarantees `at + 4 <= size`.
                if (len > blob.size() - at - 4) return out;
                if (wanted) out[std::string(name)].text = std::string(blob.substr(at + 4, len));
                // The padding may run past the end; the next entry's check then stops the loop.
                at += 4 + pad4(len);
                break;
            }
            case 2:  // colour
                // Colours are stepped over as 8 bytes, and the bounds are left to the next entry's
                // check.
                at += 8;
                break;
            // The size of an unknown type is unknown, so parsing stops.
            default: return out;
        }
    }
    return out;
}

TDesktopSettings DesktopSettingsFromXSettings(const TXSettings& settings) {
    TDesktopSettings s;
    auto integer = [&](std::string_view name) -> std::optional<int32_t> {
        auto it = settings.find(name);
        // A setting stored as text yields no integer, and the reverse also holds.
        return it != settings.end() ? it->second.integer : std::nullopt;
    };
    auto text = [&](std::string_view name) -> std::optional<std::string> {
        auto it = settings.find(name);
        return it != settings.end() ? it->second.text : std::nullopt;
    };
    // A time outside these bounds is a broken setting, not a wish.
    if (auto ms = integer("Net/DoubleClickTime"); ms && *ms > 0 && *ms < 5000) s.doubleClickMs = *ms;
    if (auto ms = integer("Gtk/TooltipTimeout"); ms && *ms >= 0 && *ms < 10000) s.tooltipDelayMs = *ms;
    if (auto action = text("Gtk/TitlebarDoubleClick")) s.titlebarDoubleClick = ParseTitlebarAction(*action);
    if (auto layout = text("Gtk/DecorationLayout")) s.buttonLayout = *layout;
    if (auto theme = text("Net/ThemeName")) s.themeName = *theme;
    return s;
}

}  // namespace vostrel
