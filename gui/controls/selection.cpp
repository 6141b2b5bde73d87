#include "gui/controls/selection.h"

#include <algorithm>
#include <cmath>
#include "gui/core/root.h"
#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"

namespace vostrel {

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
    fDragStart = LocalToParent(TPointF{x, y});
    fStartBounds = BoundsRect();
}

void TSelection::MouseMove(TShiftState shift, float x, float y) {
    TControl::MouseMove(shift, x, y);
    // A locked selection keeps its place and size under the pointer.
    if (fDragPart == Part::None || Locked()) return;
    const TPointF p = LocalToParent(TPointF{x, y});
    const float dx = p.X - fDragStart.X, dy = p.Y - fDragStart.Y;
    TRectF r = fStartBounds;
    switch (fDragPart) {
        case Part::Body: r = r.Offset(dx, dy); break;
        case Part::TopLeft: r.Left = std::min(r.Left + dx, r.Right - fMinSize); r.Top = std::min(r.Top + dy, r.Bottom - fMinSize); break;
        case Part::TopRight: r.Right = std::max(r.Right + dx, r.Left + fMinSize); r.Top = std::min(r.Top + dy, r.Bottom - fMinSize); break;
        case Part::BottomLeft: r.Left = std::min(r.Left + dx, r.Right - fMinSize); r.Bottom = std::max(r.Bottom + dy, r.Top + fMinSize); break;
        case Part::BottomRight: r.Right = std::max(r.Right + dx, r.Left + fMinSize); r.Bottom = std::max(r.Bottom + dy, r.Top + fMinSize); break;
        case Part::None: break;
    }
    if (fProportional && fDragPart != Part::Body) r = KeepProportions(r);
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

// The dragged corner's rectangle, grown along its shorter side to the
// proportions the selection had at the press; the opposite corner stays.
TRectF TSelection::KeepProportions(TRectF r) const {
    const float w0 = fStartBounds.Width(), h0 = fStartBounds.Height();
    if (w0 <= 0 || h0 <= 0) return r;
    const float k = std::max(r.Width() / w0, r.Height() / h0);
    const float w = w0 * k, h = h0 * k;
    const bool left = fDragPart == Part::TopLeft || fDragPart == Part::BottomLeft;
    const bool top = fDragPart == Part::TopLeft || fDragPart == Part::TopRight;
    if (left) r.Left = r.Right - w; else r.Right = r.Left + w;
    if (top) r.Top = r.Bottom - h; else r.Bottom = r.Top + h;
    return r;
}

void TSelection::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TControl::MouseUp(button, shift, x, y);
    fDragPart = Part::None;
    if (fHideSelection) Repaint();
}

void TSelection::MouseEnter() {
    TControl::MouseEnter();
    if (fHideSelection) Repaint();
}

void TSelection::MouseLeave() {
    TControl::MouseLeave();
    if (fHideSelection) Repaint();
}

TRectF TSelection::LocalVisualRect() const {
    const TRectF r = TControl::LocalVisualRect();
    if (!fShowHandles || r.IsEmpty()) return r;
    // As far as PartAt finds a grip, which covers the square drawn.
    const float g = fGripSize + 1;
    return r.Union({-g, -g, Width() + g, Height() + g});
}

// The frame in the control's Color, and square grips centred on the four
// corners reaching GripSize out each way, as PartAt finds them.
void TSelection::Paint(TCanvas& canvas) {
    if (!FrameShown()) return;
    const TSelectionTheme& s = canvas.Theme().Selection;
    if (s.Thickness > 0) canvas.StrokeRect(LocalRect(), 0, fColor, s.Thickness);
    if (!fShowHandles || fGripSize <= 0) return;
    const float g = fGripSize;
    for (TPointF c : {TPointF{0, 0}, TPointF{Width(), 0}, TPointF{0, Height()}, TPointF{Width(), Height()}}) {
        const TRectF grip{c.X - g, c.Y - g, c.X + g, c.Y + g};
        canvas.FillRect(grip, 0, s.Grip);
        canvas.StrokeRect(grip, 0, s.GripOutline);
    }
}

}  // namespace vostrel
