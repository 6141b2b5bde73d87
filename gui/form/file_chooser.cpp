/*
 * Helpers for the file chooser. ParseFileFilter reads a filter whose '|'-separated fields
 * alternate between a description and its patterns. ResolveStartDir picks the folder a chooser
 * opens in, trying the requested folder, then a themes folder near the program, then the home
 * folder, then '/'. ProgramDir and HomeDir supply the last two inputs from the running process and
 * its user.
 */
#include "gui/form/file_chooser.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace vostrel {

namespace fs = std::filesystem;

namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // Only spaces and tabs are trimmed, and a string of nothing else gives an empty view.
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Splits on sep, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = s.find(sep, start);
        // Empty pieces are kept so the pairs stay aligned: "A||B|*.b" gives four pieces.
        parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool IsFolder(const fs::path& p) {
    std::error_code ec;
    // An empty path is refused before the file system is asked, and any error counts as not a
    // folder.
    return !p.empty() && fs::is_directory(p, ec);
}

}  // namespace

std::vector<TFileFilter> ParseFileFilter(std::string_view filter) {
    std::vector<TFileFilter> entries;
    if (filter.empty()) return entries;
    const auto parts = Split(filter, '|');
    // Pieces are taken two at a time, and an odd last piece, a description with no patterns, is
    // dropped. For example, "Themes|*.vsf;*.style|All|*" gives two entries.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        TFileFilter entry{std::string(Trim(parts[i])), {}};
        for (std::string_view p : Split(parts[i + 1], ';'))
            if (!Trim(p).empty()) entry.Patterns.emplace_back(Trim(p));
        // A pair whose patterns are all blank is skipped.
        if (entry.Patterns.empty()) continue;
        // A blank description becomes the patterns joined by ';', as in "*.vsf;*.style".
        if (entry.Description.empty()) {
            for (const std::string& p : entry.Patterns) entry.Description += (entry.Description.empty() ? "" : ";") + p;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string ResolveStartDir(const std::string& initialDir, const fs::path& exeDir, const std::string& home) {
    if (IsFolder(initialDir)) return initialDir;
    if (!exeDir.empty()) {
        // The candidates are tried in this order, and the first that is a folder wins. It is
        // resolved to its canonical path, or only normalised when that fails.
        for (const fs::path& candidate :
             {exeDir / ".." / "share" / "vostrel" / "themes", exeDir / ".." / "themes", exeDir / "themes"}) {
            if (!IsFolder(candidate)) continue;
            std::error_code ec;
            const fs::path canonical = fs::canonical(candidate, ec);
            return ec ? candidate.lexically_normal().string() : canonical.string();
        }
    }
    return IsFolder(home) ? home : "/";
}

fs::path ProgramDir() {
    std::error_code ec;
    // The running executable's path is read from /proc. Any error gives an empty path, which
    // ResolveStartDir treats as having no program folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::string HomeDir() {
    // HOME is used only when it names an existing folder. Otherwise the password database entry
    // for the current user is tried, then '/'.
    if (const char* home = std::getenv("HOME"); home && IsFolder(home)) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && IsFolder(pw->pw_dir)) return pw->pw_dir;
    return "/";
}

}  // namespace vostrel
