#pragma once
// What the Notes host asks of its title bar beyond a caption and a menu:
// the shipped dark look with a taller bar in a colour of its own. One
// function, so the host's theme is made in one place.
#include "gui/form/application.h"
#include "gui/paint/color.h"

namespace notes {

// Makes the shipped dark theme (among the title bar's resources) the
// application's, with its TitleBar keys set to this height and band colour
// (laid over the window's background at the given opacity). False, with
// the reason on stderr, when the theme is refused.
bool UseDarkThemeWithBar(vostrel::TApplication& app, float height, vostrel::TAlphaColor colour, float opacity);

}  // namespace notes
