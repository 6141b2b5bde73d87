#include "gui/controls/selection.h"

#include <algorithm>
#include <cmath>

TSelection::TSelection(TComponent* owner) : TControl(owner) {
    SetAutoCapture(true);
    SetSize(100, 100);
}

TSelection::Part TSelection::PartAt(TPointF p) const {
    const float g = fGripSize + 1;
    auto near = [g](float a, float b) { return std::fabs(a - b) <= g; };
    if (fShowHandles) {
        if (near(p.X, 0) && near(p.Y, 0)) return Part::TopLeft;
        if (near(p.X, Width()) && near(p.Y, 0)) return Part::TopRight;
        if (near(p.X, 0) && near(p.Y, Height())) return Part::BottomLeft;
        if (near(p.X, Width()) && near(p.Y, Height())) return Part::BottomRight;
    }
    return LocalRect().Contains(p) ? Part::Body : Part::None;
}

// Grips stick out of the frame by half their size, so they count as inside.
bool TSelection::PointInObject(TPointF local) const { return PartAt(local) != Part::None; }

void TSelection::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    fDragPart = PartAt({x, y});
    fDragStart = {Position().X() + x * Scale().X(), Position().Y() + y * Scale().Y()};
    fStartBounds = BoundsRect();
}

void TSelection::MouseMove(TShiftState shift, float x, float y) {
    TControl::MouseMove(shift, x, y);
    if (fDragPart == Part::None) return;
    const float px = Position().X() + x * Scale().X(), py = Position().Y() + y * Scale().Y();
    const float dx = px - fDragStart.X, dy = py - fDragStart.Y;
    TRectF r = fStartBounds;
    switch (fDragPart) {
        case Part::Body: r = r.Offset(dx, dy); break;
        case Part::TopLeft: r.Left = std::min(r.Left + dx, r.Right - fMinSize); r.Top = std::min(r.Top + dy, r.Bottom - fMinSize); break;
        case Part::TopRight: r.Right = std::max(r.Right + dx, r.Left + fMinSize); r.Top = std::min(r.Top + dy, r.Bottom - fMinSize); break;
        case Part::BottomLeft: r.Left = std::min(r.Left + dx, r.Right - fMinSize); r.Bottom = std::max(r.Bottom + dy, r.Top + fMinSize); break;
        case Part::BottomRight: r.Right = std::max(r.Right + dx, r.Left + fMinSize); r.Bottom = std::max(r.Bottom + dy, r.Top + fMinSize); break;
        case Part::None: break;
    }
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TSelection::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TControl::MouseUp(button, shift, x, y);
    fDragPart = Part::None;
}
