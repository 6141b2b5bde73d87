#include "gui/controls/range_controls.h"

#include <algorithm>
#include <cmath>

void TRangeControl::SetValue(float v) {
    v = std::clamp(v, fMin, std::max(fMin, MaxValue()));
    if (v == fValue) return;
    fValue = v;
    Repaint();
    OnChange(this);
}

float TRangeControl::MaxValue() const { return fMax - fViewport; }

void TRangeControl::SetOrientation(TOrientation o) {
    if (o == fOrientation) return;
    fOrientation = o;
    Repaint();
}

TProgressBar::TProgressBar(TComponent* owner) : TRangeControl(owner) {
    SetSize(100, 20);
    SetCanFocus(false);
}

float TThumbRangeControl::TrackLength() const {
    return Orientation() == TOrientation::Horizontal ? Width() : Height();
}

float TThumbRangeControl::ThumbLength() const {
    TRectF t = ThumbRect();
    return Orientation() == TOrientation::Horizontal ? t.Width() : t.Height();
}

float TThumbRangeControl::ValueAt(float along) const {
    const float free = TrackLength() - ThumbLength();
    const float range = MaxValue() - Min();
    if (free <= 0 || range <= 0) return Min();
    return Min() + std::clamp(along / free, 0.0f, 1.0f) * range;
}

void TThumbRangeControl::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TRangeControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    TRectF t = ThumbRect();
    if (t.Contains({x, y})) {
        fDragging = true;
        fGrabOffset = Along(x, y) - (Orientation() == TOrientation::Horizontal ? t.Left : t.Top);
    } else {
        TrackClick(Along(x, y));
    }
}

void TThumbRangeControl::MouseMove(TShiftState shift, float x, float y) {
    TRangeControl::MouseMove(shift, x, y);
    if (fDragging) SetValue(ValueAt(Along(x, y) - fGrabOffset));
}

void TThumbRangeControl::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TRangeControl::MouseUp(button, shift, x, y);
    fDragging = false;
}

// A click on the track pages towards the click by a viewport (or a tenth).
void TThumbRangeControl::TrackClick(float along) {
    TRectF t = ThumbRect();
    const float thumbStart = Orientation() == TOrientation::Horizontal ? t.Left : t.Top;
    const float page = ViewportSize() > 0 ? ViewportSize() : (Max() - Min()) / 10;
    SetValue(Value() + (along < thumbStart ? -page : page));
}

TTrackBar::TTrackBar(TComponent* owner) : TThumbRangeControl(owner) { SetSize(100, 20); }

TRectF TTrackBar::ThumbRect() const {
    const float thumb = 12;
    const float range = MaxValue() - Min();
    const float frac = range > 0 ? (Value() - Min()) / range : 0;
    if (Orientation() == TOrientation::Horizontal) return TRectF::FromSize(frac * (Width() - thumb), 0, thumb, Height());
    return TRectF::FromSize(0, frac * (Height() - thumb), Width(), thumb);
}

// A track bar jumps straight to the clicked place.
void TTrackBar::TrackClick(float along) { SetValue(ValueAt(along - 6)); }

TScrollBar::TScrollBar(TComponent* owner) : TThumbRangeControl(owner) {
    SetSize(150, 18);
    SetViewportSize(10);
}

TRectF TScrollBar::ThumbRect() const {
    const float len = TrackLength();
    const float range = Max() - Min();
    const float thumb = range > 0 ? std::max(12.0f, len * ViewportSize() / range) : len;
    const float span = MaxValue() - Min();
    const float frac = span > 0 ? (Value() - Min()) / span : 0;
    const float start = frac * (len - thumb);
    if (Orientation() == TOrientation::Horizontal) return TRectF::FromSize(start, 0, thumb, Height());
    return TRectF::FromSize(0, start, Width(), thumb);
}
