#pragma once
#include "gui/controls/control.h"
#include "gui/paint/color.h"

namespace vostrel {

/// A frame with grips that the user drags to move and resize it.
class TSelection : public TControl {
public:
    /// A 100 × 100 selection owned by owner.
    explicit TSelection(TComponent* owner);
    /// The grips go with it: TControl's destructor no longer sees this
    /// class's visual extent.
    ~TSelection() override { if (Parent()) Repaint(); }
    /// The frame's colour (ARGB).
    /// @{
    TAlphaColor Color() const { return fColor; }
    void SetColor(TAlphaColor c) { ChangeLook(fColor, c); }
    /// @}
    /// The grips' size, in logical pixels.
    /// @{
    float GripSize() const { return fGripSize; }
    void SetGripSize(float g) { ChangeExtent(fGripSize, g); }
    /// @}
    /// The smallest width and height a drag leaves, in logical pixels.
    /// @{
    float MinSize() const { return fMinSize; }
    void SetMinSize(float m) { fMinSize = m; }
    /// @}
    /// Whether the frame shows only while the pointer is over it or drags it.
    /// @{
    bool HideSelection() const { return fHideSelection; }
    void SetHideSelection(bool v) { ChangeLook(fHideSelection, v); }
    /// @}
    /// Corner drags keep the width-to-height ratio the selection had at the press.
    bool Proportional() const { return fProportional; }
    /// Sets Proportional.
    void SetProportional(bool v) { fProportional = v; }
    /// Whether the corner grips are drawn and dragged.
    /// @{
    bool ShowHandles() const { return fShowHandles; }
    void SetShowHandles(bool v) { ChangeExtent(fShowHandles, v); }
    /// @}

    /// Which grip (or the body) a local point is on.
    enum class Part { None, Body, TopLeft, TopRight, BottomLeft, BottomRight };
    /// The part under a local point.
    Part PartAt(TPointF p) const;
    bool PointInObject(TPointF local) const override;

    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseEnter() override;
    void MouseLeave() override;

    void Paint(TCanvas& canvas) override;
    /// The grips reach out of the bounds: they are part of what is drawn,
    /// so damage and culling count them.
    TRectF LocalVisualRect() const override;
    /// Whether the frame shows now: always, or with HideSelection only while
    /// the pointer is over it or dragging it.
    bool FrameShown() const { return !fHideSelection || IsMouseOver() || IsPressed(); }

private:
    TRectF KeepProportions(TRectF r) const;

    TAlphaColor fColor = 0xFF1E90FF;
    float fGripSize = 3, fMinSize = 15;
    bool fHideSelection = false, fProportional = false, fShowHandles = true;
    Part fDragPart = Part::None;
    TPointF fDragStart{};   // pointer at the press, in parent coordinates
    TRectF fStartBounds{};  // bounds at the press
};

}  // namespace vostrel
