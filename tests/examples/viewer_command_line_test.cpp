// The example viewer's command line: its own answers, and the file it is
// asked to show.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "examples/text_viewer/viewer_command_line.h"
#include "program_identity.h"  // the project's version, which the viewer shares

using namespace vostrel;

// Each case holds the arguments after the program name and what ViewerCommandLine should return.
// Either the viewer starts (no answer, and perhaps a file), or it answers with an exit status and
// output instead.
TEST(ViewerCommandLine, TakesOneFileAnswersHelpAndVersionAndRefusesTheRest) {
    const std::string tryHelp = "Try 'vostrel-text-viewer --help' for more information.\n";
    struct Case {
        std::vector<std::string_view> args;
        std::optional<std::string> file;  // set: the viewer starts and shows it
        int status;                       // otherwise: the answer
        std::string out;                  // what standard output starts with
        std::string err;                  // standard error, whole
        bool rightToLeft = false;         // --right-to-left given
    };
    // Status 2 marks a usage error, and every such case ends with the same hint about --help on
    // standard error. In the cases here, --help beats a file given alongside it, a second name or
    // a second "--" is unexpected, and so is an empty argument.
    const Case cases[] = {
        {{}, std::nullopt, 0, "", ""},
        {{"notes.txt"}, "notes.txt", 0, "", ""},
        {{"/tmp/Grüße.txt"}, "/tmp/Grüße.txt", 0, "", ""},
        // After "--" a leading '-' belongs to the name; a lone "-" is a name anyway.
        {{"--", "-notes.txt"}, "-notes.txt", 0, "", ""},
        {{"--", "--help"}, "--help", 0, "", ""},
        {{"-"}, "-", 0, "", ""},
        {{"--right-to-left"}, std::nullopt, 0, "", "", true},
        {{"notes.txt", "--right-to-left", "--right-to-left"}, "notes.txt", 0, "", "", true},
        {{"--", "--right-to-left"}, "--right-to-left", 0, "", ""},
        {{"--right-to-left=yes"}, std::nullopt, 2, "",
         "vostrel-text-viewer: unrecognized option '--right-to-left=yes'\n" + tryHelp},
        {{"--help"}, std::nullopt, 0, "Usage: vostrel-text-viewer [--help | --version] [--right-to-left] [[--] FILE]\n", ""},
        {{"--version"}, std::nullopt, 0, "vostrel-text-viewer " VOSTREL_VERSION "\n", ""},
        {{"notes.txt", "--help"}, std::nullopt, 0, "Usage: ", ""},
        {{"-notes.txt"}, std::nullopt, 2, "", "vostrel-text-viewer: unrecognized option '-notes.txt'\n" + tryHelp},
        {{"--help", "--bogus"}, std::nullopt, 2, "", "vostrel-text-viewer: unrecognized option '--bogus'\n" + tryHelp},
        {{"a.txt", "b.txt"}, std::nullopt, 2, "", "vostrel-text-viewer: unexpected argument 'b.txt'\n" + tryHelp},
        {{"--", "a.txt", "--"}, std::nullopt, 2, "", "vostrel-text-viewer: unexpected argument '--'\n" + tryHelp},
        {{""}, std::nullopt, 2, "", "vostrel-text-viewer: unexpected argument ''\n" + tryHelp},
    };
    for (const Case& c : cases) {
        std::string joined;
        // The arguments are wrapped in brackets for the failure trace, so an empty argument shows
        // up as [].
        for (std::string_view a : c.args) joined += "[" + std::string(a) + "]";
        SCOPED_TRACE(joined);
        const TCommandLine line = ViewerCommandLine(c.args);
        EXPECT_EQ(line.File, c.file);
        // --right-to-left may be repeated or given with a file. After "--" it becomes the file
        // name instead, and the option stays unset.
        EXPECT_EQ(line.Has(kRightToLeftOption), c.rightToLeft);
        const bool starts = !line.Answer;
        // A case expects the viewer to start exactly when it expects no output on either stream.
        EXPECT_EQ(starts, c.out.empty() && c.err.empty());
        if (starts) continue;
        EXPECT_EQ(line.Answer->ExitStatus, c.status);
        // Standard output is checked only by its prefix; where no output is expected at all, it
        // must be empty as a whole.
        EXPECT_TRUE(line.Answer->Out.starts_with(c.out)) << line.Answer->Out;
        if (c.out.empty()) {
            EXPECT_EQ(line.Answer->Out, "");
        }
        EXPECT_EQ(line.Answer->Err, c.err);
    }
}
