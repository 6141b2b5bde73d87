#pragma once
#include "gui/controls/styled_control.h"

namespace vostrel {

/// Which way a bar runs: Horizontal (Min at the left) or Vertical (Min at the top).
enum class TOrientation { Horizontal, Vertical };

/// Value within [Min, Max], shared by progress, track and scroll bars.
class TRangeControl : public TStyledControl {
public:
    /// A control owned by owner, ranging 0 to 100 at 0.
    explicit TRangeControl(TComponent* owner) : TStyledControl(owner) {}
    /// The range's ends.
    /// @{
    float Min() const { return fMin; }
    float Max() const { return fMax; }
    /// @}
    /// The value, within the range.
    float Value() const { return fValue; }
    /// Sets an end; the value is clamped into the new range.
    /// @{
    void SetMin(float v) { SetLimits(v, fMax, fViewport); }
    void SetMax(float v) { SetLimits(fMin, v, fViewport); }
    /// @}
    /// Clamped to the range; not a number is ignored, as it is for limits.
    void SetValue(float v);
    /// How much of the range one view shows (a scroll bar's thumb); the value
    /// reaches at most Max minus this.
    /// @{
    float ViewportSize() const { return fViewport; }
    void SetViewportSize(float v) { SetLimits(fMin, fMax, v); }
    /// @}
    /// Which way the bar runs.
    /// @{
    TOrientation Orientation() const { return fOrientation; }
    void SetOrientation(TOrientation o);
    /// @}
    /// Raised when the value changes, whoever changes it (SetValue included).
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

/// A bar that shows a value (work done); it takes no input from the pointer.
class TProgressBar : public TRangeControl {
public:
    /// A bar showing how much of a task is done, 0 to 100 by default.
    explicit TProgressBar(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    void Paint(TCanvas& canvas) override;
};

/// Track bar and scroll bar: a thumb that follows drags and track clicks.
class TThumbRangeControl : public TRangeControl {
public:
    /// A bar that captures the pointer while its thumb is dragged.
    explicit TThumbRangeControl(TComponent* owner) : TRangeControl(owner) { SetAutoCapture(true); }
    /// The thumb's rectangle in local coordinates.
    virtual TRectF ThumbRect() const = 0;
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    /// Whether the thumb is being dragged.
    bool Dragging() const { return fDragging; }
    /// How far one wheel step moves the value: up (or left) lowers it. A
    /// zero step leaves the wheel to the parent.
    float SmallChange() const { return fSmallChange; }
    /// Sets SmallChange.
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
    /// The track's length along the bar, in logical pixels.
    float TrackLength() const;
    /// The thumb's length along the bar.
    float ThumbLength() const;
    /// The value whose thumb starts at `along` pixels from the track's start.
    float ValueAt(float along) const;
    /// x or y, whichever runs along the bar.
    float Along(float x, float y) const { return Orientation() == TOrientation::Horizontal ? x : y; }
    /// A press on the track, off the thumb, at `along`: pages towards it.
    virtual void TrackClick(float along);

private:
    bool fDragging = false;
    float fGrabOffset = 0;
    float fSmallChange = 1;
};

/// A slider: a thumb on a line; a press on the line moves the thumb there.
class TTrackBar : public TThumbRangeControl {
public:
    /// A horizontal track bar, 100 × 20, ranging 0 to 100.
    explicit TTrackBar(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    TRectF ThumbRect() const override;
    /// Whether the keyboard focus goes to the parent instead of the track bar.
    /// @{
    bool CanParentFocus() const { return fCanParentFocus; }
    void SetCanParentFocus(bool v) { fCanParentFocus = v; }
    /// @}
    bool PassesFocusToParent() const override { return fCanParentFocus; }
    void Paint(TCanvas& canvas) override;

protected:
    /// Moves the thumb to the press.
    void TrackClick(float along) override;

private:
    bool fCanParentFocus = false;
};

/// A scroll bar: a thumb whose length is the viewport's share of the range,
/// between two arrow buttons.
class TScrollBar : public TThumbRangeControl {
public:
    /// A horizontal scroll bar, 150 × 18, with a viewport of 10.
    explicit TScrollBar(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    TRectF ThumbRect() const override;
    /// The arrow buttons' length along the bar, in logical pixels.
    static constexpr float kArrowSize = 18;
    void Paint(TCanvas& canvas) override;
};

}  // namespace vostrel
