#pragma once
#include <span>
#include <string_view>

#include "gui/core/command_line.h"

namespace vostrel {

// Lays the window out right to left, its menu in Arabic.
inline constexpr std::string_view kRightToLeftOption = "--right-to-left";

// The viewer's command line: --help, --version, --right-to-left and the
// file to show.
TCommandLine ViewerCommandLine(std::span<const std::string_view> args);

}  // namespace vostrel
