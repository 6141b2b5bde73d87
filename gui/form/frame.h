#pragma once
#include "gui/controls/control.h"

// A reusable group of controls with its own layout data, placed inline in
// a form. The derived class's constructor loads its layout.
class TFrame : public TControl {
public:
    explicit TFrame(TComponent* owner) : TControl(owner) {
        SetHitTest(false);
        SetSize(320, 240);
    }
};
