/*
 * Passes the viewer's name, version, usage text and its one extra option to the shared
 * ParseCommandLine, which does the parsing.
 */
#include "examples/text_viewer/viewer_command_line.h"

namespace vostrel {

namespace {

constexpr std::string_view kUsage =
    "Usage: vostrel-text-viewer [--help | --version] [--right-to-left] [[--] FILE]\n"
    "\n"
    "Opens a window that shows the text file FILE, or an empty page to\n"
    "choose one from (File > Open…). A FILE it cannot show is said on\n"
    "standard error and in the window's status line.\n"
    "\n"
    "Options:\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "  --right-to-left\n"
    "             lay the window out right to left, with an Arabic menu\n"
    "  --         take what follows as FILE, even if it starts with '-'\n";

}  // namespace

TCommandLine ViewerCommandLine(std::span<const std::string_view> args) {
    static constexpr std::string_view kOptions[] = {kRightToLeftOption};
    // kOptions is static, so the option list passed on stays valid as long as the program runs.
    return ParseCommandLine({"vostrel-text-viewer", VOSTREL_VIEWER_VERSION, kUsage, true, kOptions}, args);
}

}  // namespace vostrel
