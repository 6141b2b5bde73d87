#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel {

/// What a program answers on its own, before any window or display: the text
/// for standard output and standard error, and the exit status.
struct TCommandLineAnswer {
    /// The status to exit with.
    int ExitStatus = 0;
    /// What to print on standard output.
    std::string Out;
    /// What to print on standard error.
    std::string Err;
    /// Same status and texts.
    bool operator==(const TCommandLineAnswer&) const = default;
};

/// What a program accepts: --help and --version, and, when it takes a file,
/// one path.
struct TCommandLineSyntax {
    std::string_view Program;  ///< its name, as its messages give it
    std::string_view Version;  ///< what --version prints after the name
    std::string_view Usage;    ///< what --help prints
    /// Whether one path may be given.
    bool TakesFile = false;
    /// Options without a value it takes besides ("--right-to-left").
    std::span<const std::string_view> Options = {};
};

/// What the arguments ask for: an answer to print and exit with, or the
/// program to start (with the file they name, if any).
struct TCommandLine {
    /// Set when the program should print it and exit.
    std::optional<TCommandLineAnswer> Answer;
    /// The file named, when the program starts with one.
    std::optional<std::string> File;
    /// Those of the syntax's Options given, each once, in the syntax's order.
    std::vector<std::string_view> Options;
    /// Whether the option was given.
    bool Has(std::string_view option) const {
        for (std::string_view o : Options)
            if (o == option) return true;
        return false;
    }
};

/// The arguments after the program's name. --help or --version: the text,
/// status 0 (the first of them wins). Every other argument starting with '-'
/// is refused, as is a path where none is taken or a second one, wherever
/// it stands: a short error naming it, status 2. Where a path is taken,
/// every argument after "--" is one, even one starting with '-', and so is
/// a lone "-".
TCommandLine ParseCommandLine(const TCommandLineSyntax& syntax, std::span<const std::string_view> args);

}  // namespace vostrel
