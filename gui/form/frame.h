#pragma once
#include "gui/controls/control.h"

namespace vostrel {

/// A reusable group of controls with its own layout data, placed inline in
/// a form. The derived class's constructor loads its layout.
class TFrame : public TControl {
public:
    /// A 320 × 240 frame owned by owner, which takes no hits itself.
    explicit TFrame(TComponent* owner) : TControl(owner) {
        SetHitTest(false);
        SetSize(320, 240);
    }
    /// The window holding the frame was maximised, minimised or restored,
    /// by the program or by the window manager on its own (a shortcut, a
    /// double-click it handled, a request it refused). Chrome that shows
    /// the window's state follows it here.
    virtual void WindowStateChanged() {}
    TAccessibleRole AccessibleRole() const override { return GivenRoleOr(TAccessibleRole::Panel); }
};

}  // namespace vostrel
