#include "gui/styles/style_manager.h"

#include <filesystem>
#include <fstream>
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/styles/theme_reader.h"

bool TStyleManager::Refuse(std::string_view name, std::string message) {
    fLastError = ParseError{std::string(name), 0, 0, std::move(message)};
    return false;
}

bool TStyleManager::SetStyleFromFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return Refuse(path, "file not found");
    if (fs::is_directory(st)) return Refuse(path, "is a folder, not a theme file");
    if (!fs::is_regular_file(st)) return Refuse(path, "not a regular file");

    std::ifstream in(path, std::ios::binary);
    if (!in) return Refuse(path, "cannot be opened for reading");
    // Read one byte past the limit so an oversized file is known without
    // reading all of it (its reported size may be wrong or change).
    std::string text(kMaxThemeBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return Refuse(path, "read error");
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.empty()) return Refuse(path, "file is empty");
    if (text.size() > kMaxThemeBytes) return Refuse(path, "file is larger than 1 MiB");
    return SetStyleFromText(text, path);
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
    auto text = fApp.Resources().Find(name);
    if (!text) return Refuse(name, "theme resource not found");
    return SetStyleFromText(*text, name);
}

void TStyleManager::SetStyle(const TTheme& theme) {
    fActive = theme;
    fLastError = {};
    for (int i = 0; i < fApp.ComponentCount(); ++i)
        if (auto* form = dynamic_cast<TForm*>(fApp.Components(i))) {
            fApp.StylesChanged(*form);
            form->InvalidateRect({0, 0, float(form->ClientWidth()), float(form->ClientHeight())});
        }
}
