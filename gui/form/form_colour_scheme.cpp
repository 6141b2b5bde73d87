// The desktop's settings reaching a form: its controls hear of them, and a
// form that follows the colour scheme switches its style book.
#include "gui/form/application.h"
#include "gui/form/form.h"

namespace vostrel {

void TForm::DesktopSettingsChanged() {
    ForEachBelow(*this, [](TFmxObject& o) {
        if (TControl* c = o.AsControl()) c->DesktopSettingsChanged();
    });
    if (fColourScheme.on) ApplyColourScheme();
}

void TForm::FollowColourScheme(std::string lightStyle, std::string darkStyle) {
    if (!fStyleBook) return;
    if (!fColourScheme.on) fColourScheme.neither = fStyleBook->Resource();
    fColourScheme.on = true;
    fColourScheme.light = std::move(lightStyle);
    fColourScheme.dark = std::move(darkStyle);
    ApplyColourScheme();
}

void TForm::ApplyColourScheme() {
    const TApplication* app = Application();
    if (!fStyleBook || !app) return;
    switch (app->DesktopSettings().colourScheme) {
        case TColourScheme::PreferDark: fStyleBook->SetResource(fColourScheme.dark); break;
        case TColourScheme::PreferLight: fStyleBook->SetResource(fColourScheme.light); break;
        case TColourScheme::NoPreference: fStyleBook->SetResource(fColourScheme.neither); break;
    }
}

}  // namespace vostrel
