#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>
#include "gui/core/layout_parser.h"
#include "gui/styles/theme.h"

namespace vostrel {

/// Theme text is layout text with the header `vostrel style 1` and only
/// `Section.Key = value` lines (docs/themes.md).
constexpr std::size_t kMaxThemeBytes = 1024 * 1024;

/// What ReadTheme gives: the theme, or the first error.
struct ThemeResult {
    /// The theme, when the text was valid.
    std::optional<TTheme> theme;
    ParseError error;  ///< resource name, line, column, message; only when !ok()
    /// Whether the text was a valid theme.
    bool ok() const { return theme.has_value(); }
};

/// Checks the whole text and only then builds the theme: keys the text does
/// not set keep the light default's values. The theme's Name is its
/// Theme.Name key, or else `name` without folder and extension.
ThemeResult ReadTheme(std::string_view text, std::string_view name);

/// Every key a theme text may set, as "Section.Key", in documentation order.
std::vector<std::string_view> ThemeKeys();

}  // namespace vostrel
