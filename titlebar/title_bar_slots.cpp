// The host's places in the bar: the start slot beside the menus (on their
// side away from the picture), the end slot beside the caption buttons (on
// the caption's side). Where they stand is title_bar_layout.cpp's.
#include "titlebar/internal/title_bar_slot.h"

#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

TTitleBarSlot::TTitleBarSlot(TfraTitleBar& bar, const char* name) : TLayout(&bar), fBar(bar) {
    SetName(name);
    SetWidth(0);
}

float TTitleBarSlot::ContentWidth() const {
    float width = 0;
    for (int i = 0; i < ChildrenCount(); ++i)
        if (const TControl* c = Children(i)->AsControl(); c && c->Visible() && c->Align() != TAlignLayout::None)
            width += c->Width() + c->Margins().Left() + c->Margins().Right();
    return width;
}

void TTitleBarSlot::ChildrenChanged() {
    TLayout::ChildrenChanged();
    fBar.SlotChanged();
}

void TTitleBarSlot::ChildLayoutChanged() {
    TLayout::ChildLayoutChanged();
    fBar.SlotChanged();
}

void TfraTitleBar::CreateSlots() {
    f_StartSlot = new TTitleBarSlot(*this, "laySlotStart");
    f_StartSlot->SetParent(layMenuBar);
    f_EndSlot = new TTitleBarSlot(*this, "laySlotEnd");
    f_EndSlot->SetParent(layMinMaxCloseBar);
    lblTip->BringToFront();
}

TLayout* TfraTitleBar::StartSlot() const { return f_StartSlot; }

TLayout* TfraTitleBar::EndSlot() const { return f_EndSlot; }

void TfraTitleBar::SlotChanged() {
    if (f_ArrangingSlots || !f_StartSlot || !f_EndSlot) return;
    f_ArrangingSlots = true;
    for (TTitleBarSlot* slot : {f_StartSlot, f_EndSlot}) slot->SetWidth(slot->ContentWidth());
    ArrangeChrome();
    LayOutMenuBar();
    ApplyMinimumWindowSize();
    RepaintOwnerForm();
    f_ArrangingSlots = false;
}

}  // namespace vostrel
