// The title bar as the library offers it today: the window's state through
// the frame's WindowStateChanged, the host's control in the menu bar's row
// (layMenuBar), the height through the frame's OnResize and the colour on
// the band's rectangle.
#include "notes_bar.h"

#include <utility>

#include "gui/form/form.h"

using namespace vostrel;

namespace notes {

namespace {

class TNotesTitleBar : public TfraTitleBar {
public:
    TNotesTitleBar(TForm& form, std::function<void(TWindowState)> onState)
        : TfraTitleBar(&form), fForm(form), fOnState(std::move(onState)) {}

    void WindowStateChanged() override {
        TfraTitleBar::WindowStateChanged();
        if (fOnState) fOnState(fForm.WindowState());
    }

    // Replaces the frame's own resize handler, which keeps it 64 high.
    void KeepHeight(TObject* /*Sender*/) {
        if (Height() != fHeight) SetHeight(fHeight);
    }
    float fHeight = 64;

private:
    TForm& fForm;
    std::function<void(TWindowState)> fOnState;
};

}  // namespace

TfraTitleBar* CreateBar(TForm& form, std::function<void(TWindowState)> onState) {
    auto* bar = new TNotesTitleBar(form, std::move(onState));  // the form owns it
    bar->SetParent(&form);
    bar->SetAlign(TAlignLayout::Top);
    return bar;
}

void PutInBar(TfraTitleBar& bar, TControl& control) {
    control.SetParent(bar.layMenuBar);
    control.SetAlign(TAlignLayout::Right);
}

void SetBarLook(TfraTitleBar& bar, float height, TAlphaColor colour, float opacity) {
    auto& notesBar = static_cast<TNotesTitleBar&>(bar);
    notesBar.fHeight = height;
    notesBar.OnResize = TNotifyEvent(&notesBar, &TNotesTitleBar::KeepHeight);
    notesBar.SetHeight(height);
    notesBar.layTitleBar->SetHeight(height);
    notesBar.rectTitleBarBG->Fill().SetColor(colour);
    notesBar.rectTitleBarBG->SetOpacity(opacity);
}

}  // namespace notes
