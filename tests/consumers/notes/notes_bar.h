#pragma once
// What the Notes host asks of its title bar beyond a caption and a menu:
// a control of its own in the bar, the bar's height and colour, and the
// window's state as it changes. Each is one function here and nowhere else
// in the host, so each follows the title bar's API in one place.
#include <functional>

#include "gui/paint/color.h"
#include "gui/platform/backend.h"
#include "titlebar/title_bar.h"

namespace notes {

// The bar on the form, along its top; onState hears each change of the
// window's state (normal, maximised, minimised).
vostrel::TfraTitleBar* CreateBar(vostrel::TForm& form, std::function<void(vostrel::TWindowState)> onState);

// A control of the host's at the end of the bar's menu row.
void PutInBar(vostrel::TfraTitleBar& bar, vostrel::TControl& control);

// The bar's height and the colour of its band (laid over the window's
// background at the given opacity).
void SetBarLook(vostrel::TfraTitleBar& bar, float height, vostrel::TAlphaColor colour, float opacity);

}  // namespace notes
