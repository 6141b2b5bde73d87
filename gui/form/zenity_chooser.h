#pragma once
#include <optional>
#include <string>
#include <vector>
#include "gui/form/file_chooser.h"

namespace vostrel {

/// The desktop's file chooser, run as a separate zenity process. Nothing of
/// another toolkit is loaded into this process, and a chooser that crashes
/// or hangs cannot take the program down with it: the program stays drawn
/// (TApplication::RunModal) and ends the chooser if it is itself asked to
/// end. The command is an argument vector, started without a shell, so no
/// name or title can change what is run.
class TZenityChooser : public IFileChooser {
public:
    /// program: the zenity to start, looked up on PATH when it has no slash.
    explicit TZenityChooser(std::string program = "zenity") : fProgram(std::move(program)) {}
    std::optional<std::string> ChooseFile(TApplication& app, const TOpenFileRequest& request) override;

private:
    std::string fProgram;
};

/// The command line for a request, program first; one element per argument.
std::vector<std::string> ZenityArguments(const TOpenFileRequest& request, const std::string& program = "zenity");

/// What a finished chooser answered: a path when it exited with status 0 and
/// printed one line (one trailing newline is dropped); nullopt when it was
/// cancelled, failed, or printed nothing, a NUL, or more than one line.
std::optional<std::string> ChooserAnswer(int waitStatus, std::string output);

}  // namespace vostrel
