/*
 * Answers the command line with the program's name, version and usage text, and leaves the parsing
 * itself to the shared ParseCommandLine.
 */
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

}  // namespace

std::optional<TCommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> args) {
    // Only the parse's Answer is kept; nullopt means main goes on to open the window.
    return ParseCommandLine({"vostrel", VOSTREL_VERSION, kUsage, false}, args).Answer;
}

}  // namespace vostrel
