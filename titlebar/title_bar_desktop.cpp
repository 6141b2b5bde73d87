// What the desktop says of title bars: the double-click action and the
// caption buttons' layout. Where it says nothing, the bar keeps its own.
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "titlebar/button_layout.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

namespace {

TTitleBarDoubleClick DoubleClickFor(TTitlebarAction action) {
    switch (action) {
        case TTitlebarAction::Minimize: return TTitleBarDoubleClick::Minimise;
        case TTitlebarAction::Lower: return TTitleBarDoubleClick::Lower;
        case TTitlebarAction::WindowMenu: return TTitleBarDoubleClick::WindowMenu;
        case TTitlebarAction::None: return TTitleBarDoubleClick::None;
        case TTitlebarAction::ToggleMaximize: break;
    }
    return TTitleBarDoubleClick::ToggleMaximise;
}

}  // namespace

void TfraTitleBar::DesktopSettingsChanged() {
    TFrame::DesktopSettingsChanged();
    FollowDesktop();
}

void TfraTitleBar::FollowDesktop() {
    auto* form = dynamic_cast<TForm*>(Owner());
    TApplication* app = form ? form->Application() : nullptr;
    if (!app || !lblTitleText) return;
    const TDesktopSettings& s = app->DesktopSettings();
    SetDoubleClickAction(s.titlebarDoubleClick ? DoubleClickFor(*s.titlebarDoubleClick)
                                               : TTitleBarDoubleClick::ToggleMaximise);
    SetButtonLayout(s.buttonLayout ? ParseDecorationLayout(*s.buttonLayout) : TButtonLayout::Default());
}

}  // namespace vostrel
