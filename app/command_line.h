#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "gui/core/command_line.h"

namespace vostrel {

// The arguments after the program's name. No argument: nullopt, the program
// starts. --help or --version: the text, status 0 (the first of them wins).
// Anything else, wherever it stands: a short error naming it, status 2.
std::optional<TCommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> args);

}  // namespace vostrel
