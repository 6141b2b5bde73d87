// The program's own answers to its command line, given before any window.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "program_identity.h"

using namespace vostrel;

namespace {

// The hint that ends every refusal; error cases compare standard error whole, so the message line
// plus this text must match exactly.
const std::string kTryHelp = "Try 'vostrel --help' for more information.\n";

// One command line and its expected answer; help output goes on past its usage line, so out is
// only a prefix.
struct TCase {
    std::vector<std::string_view> args;
    int status;
    std::string out;  // what standard output starts with
    std::string err;  // standard error, whole
};

TEST(CommandLine, AnswersHelpVersionAndRefusesTheRest) {
    const std::string version = std::string("vostrel ") + VOSTREL_VERSION + "\n";
    const TCase cases[] = {
        {{"--help"}, 0, "Usage: vostrel [--help | --version]\n", ""},
        {{"--version"}, 0, version, ""},
        // The first of the two wins.
        {{"--version", "--help"}, 0, version, ""},
        {{"--help", "--version"}, 0, "Usage: ", ""},
        {{"--verbose"}, 2, "", "vostrel: unrecognized option '--verbose'\n" + kTryHelp},
        {{"-h"}, 2, "", "vostrel: unrecognized option '-h'\n" + kTryHelp},
        {{"--help=all"}, 2, "", "vostrel: unrecognized option '--help=all'\n" + kTryHelp},
        {{"file.style"}, 2, "", "vostrel: unexpected argument 'file.style'\n" + kTryHelp},
        {{""}, 2, "", "vostrel: unexpected argument ''\n" + kTryHelp},
        // A wrong argument is named even after a good one.
        {{"--help", "--bogus"}, 2, "", "vostrel: unrecognized option '--bogus'\n" + kTryHelp},
    };
    for (const TCase& c : cases) {
        std::string joined;
        // Brackets around each argument keep an empty argument visible as "[]" in the failure
        // trace.
        for (std::string_view a : c.args) joined += "[" + std::string(a) + "]";
        SCOPED_TRACE(joined);
        const auto answer = AnswerCommandLine(c.args);
        // Every listed case gets an answer, refusals included; only an empty argument list yields
        // none.
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->ExitStatus, c.status);
        EXPECT_TRUE(answer->Out.starts_with(c.out)) << answer->Out;
        // An empty prefix matches any output, so a refusal must also be shown to print nothing on
        // standard output.
        if (c.out.empty()) {
            EXPECT_EQ(answer->Out, "");
        }
        EXPECT_EQ(answer->Err, c.err);
    }
}

TEST(CommandLine, NoArgumentStartsTheProgram) {
    // No arguments at all gives no answer, unlike a single empty argument, which is refused with
    // status 2.
    EXPECT_FALSE(AnswerCommandLine({}).has_value());
}

}  // namespace
