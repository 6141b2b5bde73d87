#pragma once
#include <span>
#include <string_view>

#include "gui/core/command_line.h"

namespace vostrel {

// The viewer's command line: --help, --version, and the file to show.
TCommandLine ViewerCommandLine(std::span<const std::string_view> args);

}  // namespace vostrel
