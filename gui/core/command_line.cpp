/*
 * Turns program arguments into either an answer to print and exit with, or a start with an
 * optional file and the known options given. A refusal gives status 2 and a message for standard
 * error. --help and --version give status 0, but only after every argument has passed the checks.
 */
#include "gui/core/command_line.h"

#include <algorithm>

namespace vostrel {

namespace {

// For program app and argument -x, this reads "app: unrecognized option '-x'" followed by a line
// pointing to "app --help".
TCommandLineAnswer Refuse(const TCommandLineSyntax& syntax, std::string_view what, std::string_view arg) {
    const std::string program(syntax.Program);
    return {2, "",
            program + ": " + std::string(what) + " '" + std::string(arg) + "'\nTry '" + program +
                " --help' for more information.\n"};
}

}  // namespace

TCommandLine ParseCommandLine(const TCommandLineSyntax& syntax, std::span<const std::string_view> args) {
    // Every argument is checked first, so a typo beside --help is not hidden.
    std::string_view asked;
    std::optional<std::string> file;
    bool optionsEnded = false;
    std::vector<std::string_view> given;
    for (std::string_view arg : args) {
        // "--" and a lone "-" mean something only where a path may follow.
        if (syntax.TakesFile && !optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.starts_with('-') && !(syntax.TakesFile && arg == "-")) {
            if (std::find(syntax.Options.begin(), syntax.Options.end(), arg) != syntax.Options.end()) {
                given.push_back(arg);
                continue;
            }
            if (arg != "--help" && arg != "--version") return {Refuse(syntax, "unrecognized option", arg), {}, {}};
            // Only the first of --help or --version is kept, so the first one wins.
            if (asked.empty()) asked = arg;
        } else if (syntax.TakesFile && !file && !arg.empty()) {
            file = std::string(arg);
        } else {
            return {Refuse(syntax, "unexpected argument", arg), {}, {}};
        }
    }
    if (asked == "--help") return {TCommandLineAnswer{0, std::string(syntax.Usage), ""}, {}, {}};
    if (asked == "--version")
        return {TCommandLineAnswer{0, std::string(syntax.Program) + " " + std::string(syntax.Version) + "\n", ""}, {}, {}};
    std::vector<std::string_view> options;
    // Rebuilds the list in the syntax's order without repeats: "-b -a -b" with the syntax order a,
    // b gives a, b.
    for (std::string_view o : syntax.Options)
        if (std::find(given.begin(), given.end(), o) != given.end()) options.push_back(o);
    return {std::nullopt, std::move(file), std::move(options)};
}

}  // namespace vostrel
