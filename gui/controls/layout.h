#pragma once
#include "gui/controls/control.h"

namespace vostrel {

/// An invisible container for alignment; takes no hits unless told to.
class TLayout : public TControl {
public:
    /// A 50 × 50 layout owned by owner.
    explicit TLayout(TComponent* owner) : TControl(owner) {
        SetHitTest(false);
        SetSize(50, 50);
    }
};

}  // namespace vostrel
