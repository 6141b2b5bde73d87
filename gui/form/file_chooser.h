#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel {

class TApplication;

/// One entry of a dialog's filter: a description and the name patterns it
/// matches ("Style Files", {"*.style"}).
struct TFileFilter {
    /// What the user reads ("Style Files").
    std::string Description;
    /// The name patterns ("*.style").
    std::vector<std::string> Patterns;
    /// Same description and patterns.
    bool operator==(const TFileFilter&) const = default;
};

/// Splits "Desc|pat1;pat2|Desc2|pat" into entries. Patterns are trimmed and
/// empty ones dropped; an entry left with no pattern (a trailing description
/// on its own included) matches nothing and is dropped; an empty description
/// is replaced by the patterns themselves.
std::vector<TFileFilter> ParseFileFilter(std::string_view filter);

/// What an "open file" chooser is asked to show.
struct TOpenFileRequest {
    /// The chooser's title.
    std::string Title;
    /// The filters offered.
    std::vector<TFileFilter> Filters;
    /// An existing folder the chooser starts in.
    std::string StartDir;
    /// The native window the chooser belongs to (an X11 window id), 0 for none.
    uint64_t ParentWindow = 0;
};

/// Shows a modal "open file" chooser. The application is the one whose
/// windows stay drawn (and take no input) while the chooser is up.
class IFileChooser {
public:
    virtual ~IFileChooser() = default;
    /// The path the user confirmed; nullopt when cancelled or when no
    /// chooser could be started.
    virtual std::optional<std::string> ChooseFile(TApplication& app, const TOpenFileRequest& request) = 0;
};

/// The folder a chooser starts in: initialDir as given when it is an existing
/// folder; else the themes installed beside the program (exeDir/../share/
/// vostrel/themes, exeDir/../themes, exeDir/themes, the first that exists);
/// else home. exeDir may be empty when the program's place is unknown.
std::string ResolveStartDir(const std::string& initialDir, const std::filesystem::path& exeDir,
                            const std::string& home);
/// The folder holding the running program (from /proc/self/exe), or empty.
std::filesystem::path ProgramDir();
/// The user's home folder: $HOME when it is a folder, else the password
/// database's, else "/".
std::string HomeDir();

}  // namespace vostrel
