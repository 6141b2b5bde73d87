#include "app/command_line.h"

#include "program_identity.h"

namespace vostrel {

namespace {

constexpr std::string_view kUsage =
    "Usage: vostrel [--help | --version]\n"
    "\n"
    "Opens the Vostrel window.\n"
    "\n"
    "Options:\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "See vostrel(1) for the environment variables it reads.\n";

TCommandLineAnswer Refuse(std::string_view arg) {
    const std::string what = arg.starts_with('-') ? "unrecognized option" : "unexpected argument";
    return {2, "", "vostrel: " + what + " '" + std::string(arg) + "'\nTry 'vostrel --help' for more information.\n"};
}

}  // namespace

std::optional<TCommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> args) {
    // Every argument is checked first, so a typo beside --help is not hidden.
    for (std::string_view arg : args)
        if (arg != "--help" && arg != "--version") return Refuse(arg);
    if (args.empty()) return std::nullopt;
    if (args.front() == "--help") return TCommandLineAnswer{0, std::string(kUsage), ""};
    return TCommandLineAnswer{0, "vostrel " VOSTREL_VERSION "\n", ""};
}

}  // namespace vostrel
