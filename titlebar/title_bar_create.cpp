// A bar made in code for a host: one call puts it on the form as the
// form's chrome.
#include "gui/form/form.h"
#include "titlebar/internal/title_bar_frame.h"
#include "titlebar/title_bar.h"

namespace vostrel {

TTitleBar* TTitleBar::Create(TForm* form) {
    auto* bar = new TfraTitleBar(form);
    bar->SetKeepsInFront(true);
    // The bar draws the chrome: the window has no border of the system's.
    form->SetBorderStyle(TFmxFormBorderStyle::None);
    bar->SetParent(form);
    // Top-aligned controls stand in the order of their places: the bar
    // first, whatever the form holds already.
    bar->Position().SetY(-1e6f);
    bar->SetAlign(TAlignLayout::Top);
    // In front, so its open menus cover the content below; again whenever
    // a menu opens, over what the host adds later.
    bar->BringToFront();
    return bar;
}

void TfraTitleBar::KeepInFront() {
    TFmxObject* parent = Parent();
    if (f_KeepsInFront && parent && parent->Children(parent->ChildrenCount() - 1) != this) BringToFront();
}

}  // namespace vostrel
