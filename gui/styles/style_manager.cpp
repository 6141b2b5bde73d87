/*
 * Sets the active theme from a file, from text or from a named resource. All three go through
 * SetStyleFromText, and a successful parse ends in SetStyle. Each failure records a ParseError in
 * fLastError and returns false, leaving the active theme as it was. SetStyle makes the theme
 * active, clears the error and calls fChanged if one is set.
 */
#include "gui/styles/style_manager.h"

#include "gui/core/file_read.h"
#include "gui/core/resource_store.h"
#include "gui/styles/theme_reader.h"

namespace vostrel {

// Failures found before parsing have no position, so the line and column are 0.
bool TStyleManager::Refuse(std::string_view name, std::string message) {
    fLastError = ParseError{std::string(name), 0, 0, std::move(message)};
    return false;
}

bool TStyleManager::SetStyleFromFile(const std::string& path) {
    // The read is capped at kMaxThemeBytes. Each read failure is given its own message.
    TFileReadResult file = ReadRegularFile(path, kMaxThemeBytes);
    switch (file.error) {
        case TFileReadError::None: break;
        case TFileReadError::NotFound: return Refuse(path, "file not found");
        case TFileReadError::Folder: return Refuse(path, "is a folder, not a theme file");
        case TFileReadError::NotRegular: return Refuse(path, "not a regular file");
        case TFileReadError::CannotOpen: return Refuse(path, "cannot be opened for reading");
        case TFileReadError::ReadError: return Refuse(path, "read error");
        case TFileReadError::TooLarge: return Refuse(path, "file is larger than 1 MiB");
    }
    // An empty file is refused before parsing, with a clearer message than the parser's.
    if (file.bytes.empty()) return Refuse(path, "file is empty");
    return SetStyleFromText(file.bytes, path);
}

bool TStyleManager::SetStyleFromText(std::string_view text, std::string_view name) {
    ThemeResult r = ReadTheme(text, name);
    if (!r.ok()) {
        fLastError = r.error;
        return false;
    }
    SetStyle(*r.theme);
    return true;
}

bool TStyleManager::SetStyleFromResource(const std::string& name) {
    auto text = fResources.Resources().Find(name);
    if (!text) return Refuse(name, "theme resource not found");
    return SetStyleFromText(*text, name);
}

void TStyleManager::SetStyle(const TTheme& theme) {
    fActive = theme;
    // After a successful set, LastError no longer reports an earlier failure.
    fLastError = {};
    if (fChanged) fChanged();
}

}  // namespace vostrel
