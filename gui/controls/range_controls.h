#pragma once
#include "gui/controls/styled_control.h"

namespace vostrel {

enum class TOrientation { Horizontal, Vertical };

/// Value within [Min, Max], shared by progress, track and scroll bars.
class TRangeControl : public TStyledControl {
public:
    explicit TRangeControl(TComponent* owner) : TStyledControl(owner) {}
    float Min() const { return fMin; }
    float Max() const { return fMax; }
    float Value() const { return fValue; }
    void SetMin(float v) { SetLimits(v, fMax, fViewport); }
    void SetMax(float v) { SetLimits(fMin, v, fViewport); }
    /// Clamped to the range; not a number is ignored, as it is for limits.
    void SetValue(float v);
    float ViewportSize() const { return fViewport; }
    void SetViewportSize(float v) { SetLimits(fMin, fMax, v); }
    TOrientation Orientation() const { return fOrientation; }
    void SetOrientation(TOrientation o);
    TNotifyEvent OnChange;
    /// Current, Min, the largest reachable value, and the key step.
    bool AccessibleValue(TAccessibleValue& v) const override;
    /// SetValue, clamped, raising OnChange, as a drag or a program does; a
    /// progress bar takes it too, so an assistive technology can set every
    /// value it reads. Not a number is refused (false), the value kept.
    bool SetAccessibleValue(double v) override;
    TAccessibleState AccessibleStates() const override;

protected:
    /// Largest value reachable (the viewport takes part of the range).
    float MaxValue() const;

private:
    void SetLimits(float min, float max, float viewport);

private:
    float fMin = 0, fMax = 100, fValue = 0, fViewport = 0;
    TOrientation fOrientation = TOrientation::Horizontal;
};

class TProgressBar : public TRangeControl {
public:
    explicit TProgressBar(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    void Paint(TCanvas& canvas) override;
};

/// Track bar and scroll bar: a thumb that follows drags and track clicks.
class TThumbRangeControl : public TRangeControl {
public:
    explicit TThumbRangeControl(TComponent* owner) : TRangeControl(owner) { SetAutoCapture(true); }
    /// The thumb's rectangle in local coordinates.
    virtual TRectF ThumbRect() const = 0;
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    bool Dragging() const { return fDragging; }
    /// How far one wheel step moves the value: up (or left) lowers it. A
    /// zero step leaves the wheel to the parent.
    float SmallChange() const { return fSmallChange; }
    void SetSmallChange(float v) { fSmallChange = v; }
    bool MouseWheel(TShiftState shift, float steps) override;
    /// The arrows step by KeyStep and Page Up / Page Down by PageStep; Home
    /// and End go to the ends. The keys move the thumb the way they point:
    /// on a horizontal bar Left and Down lower the value, Right and Up raise
    /// it, and Page Up raises it; a vertical bar has Min at the top, so Up,
    /// Left and Page Up lower the value and Down, Right and Page Down raise it.
    void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override;
    /// SmallChange, or a hundredth of the range where SmallChange is 0 (the
    /// wheel then passes on, but the keys still need a step).
    float KeyStep() const;
    /// What a track click pages by: the viewport, or a tenth of the range.
    float PageStep() const;
    bool AccessibleValue(TAccessibleValue& v) const override;

protected:
    float TrackLength() const;
    float ThumbLength() const;
    float ValueAt(float along) const;
    float Along(float x, float y) const { return Orientation() == TOrientation::Horizontal ? x : y; }
    virtual void TrackClick(float along);

private:
    bool fDragging = false;
    float fGrabOffset = 0;
    float fSmallChange = 1;
};

class TTrackBar : public TThumbRangeControl {
public:
    explicit TTrackBar(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    TRectF ThumbRect() const override;
    bool CanParentFocus() const { return fCanParentFocus; }
    void SetCanParentFocus(bool v) { fCanParentFocus = v; }
    bool PassesFocusToParent() const override { return fCanParentFocus; }
    void Paint(TCanvas& canvas) override;

protected:
    void TrackClick(float along) override;

private:
    bool fCanParentFocus = false;
};

class TScrollBar : public TThumbRangeControl {
public:
    explicit TScrollBar(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    TRectF ThumbRect() const override;
    static constexpr float kArrowSize = 18;
    void Paint(TCanvas& canvas) override;
};

}  // namespace vostrel
