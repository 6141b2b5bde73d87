// The host's theme: the shipped dark one, its title bar keys set anew.
#include "notes_bar.h"

#include <cstdio>
#include <sstream>
#include <string>

using namespace vostrel;

namespace notes {

namespace {

std::string Hex(TAlphaColor colour) {
    char text[16];
    std::snprintf(text, sizeof text, "#%08X", unsigned(colour));
    return text;
}

}  // namespace

bool UseDarkThemeWithBar(TApplication& app, float height, TAlphaColor colour, float opacity) {
    const auto dark = app.Resources().Find("themes/dark.style");
    if (!dark) {
        std::fprintf(stderr, "notes: no dark theme among the resources\n");
        return false;
    }
    // A key may be set once in a theme: the dark theme's bar keys are left
    // out and the host's own put in their place.
    std::istringstream in{std::string(*dark)};
    std::string text, line;
    while (std::getline(in, line))
        if (line.rfind("TitleBar.Height", 0) != 0 && line.rfind("TitleBar.Background", 0) != 0 &&
            line.rfind("TitleBar.Opacity", 0) != 0)
            text += line + "\n";
    text += "TitleBar.Height = " + std::to_string(int(height)) + "\n";
    text += "TitleBar.Background = " + Hex(colour) + "\n";
    text += "TitleBar.Opacity = " + std::to_string(opacity) + "\n";
    if (!app.StyleManager().SetStyleFromText(text, "notes")) {
        std::fprintf(stderr, "notes: %s\n", app.StyleManager().LastError().message.c_str());
        return false;
    }
    return true;
}

}  // namespace notes
