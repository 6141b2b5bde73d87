#pragma once
#include "gui/core/geometry.h"

class TControl;

// What a control needs of the window it lies in: the hovered-control query,
// damage to repaint, and notice of changes the window must follow.
class IRoot {
public:
    virtual ~IRoot() = default;
    virtual TControl* Hovered() const = 0;
    virtual TControl* Captured() const = 0;
    // Client-area rectangle, in window coordinates, that must be redrawn.
    virtual void InvalidateRect(const TRectF& r) = 0;
    virtual void CursorChanged(TControl* control) = 0;
    virtual void ControlRemoved(TControl* control) = 0;
};
