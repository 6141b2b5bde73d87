#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vostrel {

// What the program answers on its own, before any window or SDL: the text
// for standard output and standard error, and the exit status.
struct TCommandLineAnswer {
    int ExitStatus = 0;
    std::string Out;
    std::string Err;
    bool operator==(const TCommandLineAnswer&) const = default;
};

// The arguments after the program's name. No argument: nullopt, the program
// starts. --help or --version: the text, status 0 (the first of them wins).
// Anything else, wherever it stands: a short error naming it, status 2.
std::optional<TCommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> args);

}  // namespace vostrel
