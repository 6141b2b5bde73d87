/*
 * TRangeControl keeps one value clamped to Min through Max minus ViewportSize, repainting and
 * raising OnChange only when it really moves. TProgressBar only draws that value as a fill.
 * TThumbRangeControl turns presses, drags, wheel turns and keys into SetValue calls, using a thumb
 * rectangle that each subclass computes. TTrackBar and TScrollBar differ in thumb length and in
 * what a track click does. The accessibility members read and set the same value through the same
 * clamp.
 */
#include "gui/controls/range_controls.h"

#include <algorithm>
#include <cmath>
#include "gui/paint/canvas.h"
#include "gui/styles/style_paint.h"
#include "gui/styles/theme.h"

namespace vostrel {

void TRangeControl::SetValue(float v) {
    // Not a number has no place in the range: refused, the value stays
    // (a clamp would pass it through, every comparison being false).
    if (std::isnan(v)) return;
    // The upper bound is max(fMin, MaxValue()) because std::clamp needs lo <= hi; with range
    // 0..100 and viewport 150, MaxValue is -50, so the value is pinned to 0.
    v = std::clamp(v, fMin, std::max(fMin, MaxValue()));
    // An equal value returns here, so Repaint and OnChange happen only on a real change.
    if (v == fValue) return;
    fValue = v;
    Repaint();
    // fValue is already stored, so handlers read the new Value.
    OnChange(this);
}

void TRangeControl::SetLimits(float min, float max, float viewport) {
    if (std::isnan(min) || std::isnan(max) || std::isnan(viewport)) return;
    // Unchanged limits do nothing at all.
    if (min == fMin && max == fMax && viewport == fViewport) return;
    fMin = min;
    fMax = max;
    fViewport = viewport;
    // The current value is re-clamped through SetValue, which raises OnChange if it moved; e.g.
    // value 80 with Max set to 50 becomes 50 and notifies.
    const float before = fValue;
    SetValue(fValue);
    // The bar is drawn in proportion to the range even where the value stays.
    if (fValue == before) Repaint();
}

// Max 100 with viewport 10 gives 90; this can fall below fMin, which is why callers take max with
// fMin.
float TRangeControl::MaxValue() const { return fMax - fViewport; }

// Orientation only changes drawing and hit testing, so there is no OnChange.
void TRangeControl::SetOrientation(TOrientation o) {
    if (o == fOrientation) return;
    fOrientation = o;
    Repaint();
}

TProgressBar::TProgressBar(TComponent* owner) : TRangeControl(owner) {
    SetSize(100, 20);
    SetCanFocus(false);
}

// Vertical bars fill from the bottom up, horizontal ones from the left.
void TProgressBar::Paint(TCanvas& canvas) {
    const TProgressBarTheme& p = canvas.Theme().ProgressBar;
    const TRectF r = LocalRect();
    // Corners are at most 3 and at most half the shorter side; a 100 × 4 bar gets radius 2.
    const float radius = std::min(3.0f, std::min(r.Width(), r.Height()) / 2);
    canvas.FillRect(r, radius, p.Track);
    const float range = Max() - Min();
    // The fill uses Max, not MaxValue, so a viewport does not shorten it. For example, 0..100 at
    // 25 gives 0.25, and a 100 wide bar (inner 1..99) fills to 25.5.
    const float frac = range > 0 ? std::clamp((Value() - Min()) / range, 0.0f, 1.0f) : 0;
    if (frac > 0) {
        const TRectF inner = InsetRect(r, 1);
        TRectF fill = inner;
        if (Orientation() == TOrientation::Horizontal)
            fill.Right = inner.Left + frac * inner.Width();
        else
            fill.Top = inner.Bottom - frac * inner.Height();
        // The fill radius is one less so it sits inside the outline, and never below 0.
        canvas.FillRect(fill, std::max(0.0f, radius - 1), p.Fill);
    }
    // The outline is drawn last so it covers the fill's edges.
    canvas.StrokeRect(r, radius, canvas.Theme().Surface.Outline);
}

float TThumbRangeControl::TrackLength() const {
    return Orientation() == TOrientation::Horizontal ? Width() : Height();
}

float TThumbRangeControl::ThumbLength() const {
    TRectF t = ThumbRect();
    return Orientation() == TOrientation::Horizontal ? t.Width() : t.Height();
}

float TThumbRangeControl::ValueAt(float along) const {
    // The thumb's start runs over the track less the thumb. A track bar 100 wide with a 12 px
    // thumb has free 88, so along 44 gives Min plus half of MaxValue − Min. A degenerate track or
    // range yields Min.
    const float free = TrackLength() - ThumbLength();
    const float range = MaxValue() - Min();
    if (free <= 0 || range <= 0) return Min();
    return Min() + std::clamp(along / free, 0.0f, 1.0f) * range;
}

void TThumbRangeControl::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    // The base handler runs first, for every button.
    TRangeControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    TRectF t = ThumbRect();
    if (t.Contains({x, y})) {
        fDragging = true;
        // The grab offset keeps the thumb from jumping: a press at x 50 on a thumb whose Left is
        // 44 stores 6, and later moves place the thumb start at x − 6.
        fGrabOffset = Along(x, y) - (Orientation() == TOrientation::Horizontal ? t.Left : t.Top);
    } else {
        TrackClick(Along(x, y));
    }
}

void TThumbRangeControl::MouseMove(TShiftState shift, float x, float y) {
    TRangeControl::MouseMove(shift, x, y);
    // Without a drag, moves only reach the base handler.
    if (fDragging) SetValue(ValueAt(Along(x, y) - fGrabOffset));
}

void TThumbRangeControl::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TRangeControl::MouseUp(button, shift, x, y);
    // Any button's release ends the drag.
    fDragging = false;
}

bool TThumbRangeControl::MouseWheel(TShiftState shift, float steps) {
    TRangeControl::MouseWheel(shift, steps);
    // Returning false lets the wheel pass on. Otherwise the value drops by steps × SmallChange:
    // steps 2 with SmallChange 5 subtracts 10.
    if (fSmallChange == 0 || steps == 0) return false;
    SetValue(Value() - steps * fSmallChange);
    return true;
}

float TThumbRangeControl::KeyStep() const { return fSmallChange != 0 ? std::fabs(fSmallChange) : (Max() - Min()) / 100; }

// A scroll bar with viewport 10 pages by 10; a track bar on 0..100 with no viewport also pages by
// 10.
float TThumbRangeControl::PageStep() const { return ViewportSize() > 0 ? ViewportSize() : (Max() - Min()) / 10; }

void TThumbRangeControl::KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) {
    TRangeControl::KeyDown(key, keyChar, shift);
    // Key combinations with Ctrl or Alt are left to others.
    if (!NoCtrlOrAlt(shift)) return;
    const bool vertical = Orientation() == TOrientation::Vertical;
    float to = Value();
    switch (key) {
        case vkLeft: to -= KeyStep(); break;
        case vkRight: to += KeyStep(); break;
        case vkUp: to += vertical ? -KeyStep() : KeyStep(); break;
        case vkDown: to += vertical ? KeyStep() : -KeyStep(); break;
        case vkPrior: to += vertical ? -PageStep() : PageStep(); break;
        case vkNext: to += vertical ? PageStep() : -PageStep(); break;
        case vkHome: to = Min(); break;
        case vkEnd: to = MaxValue(); break;
        // Other keys return before TakeKey, so they stay unhandled here.
        default: return;
    }
    // The key is taken even when SetValue then changes nothing, e.g. Right at the end.
    TakeKey(key, keyChar);
    SetValue(to);
}

// A click on the track pages towards the click.
void TThumbRangeControl::TrackClick(float along) {
    TRectF t = ThumbRect();
    // Presses on the thumb start a drag instead, so comparing with the thumb's start is enough to
    // tell the side.
    const float thumbStart = Orientation() == TOrientation::Horizontal ? t.Left : t.Top;
    SetValue(Value() + (along < thumbStart ? -PageStep() : PageStep()));
}

TTrackBar::TTrackBar(TComponent* owner) : TThumbRangeControl(owner) { SetSize(100, 20); }

TRectF TTrackBar::ThumbRect() const {
    // The thumb is a fixed 12 px. At value 50 on 0..100 and width 100, its left edge is 0.5 × 88 =
    // 44.
    const float thumb = 12;
    const float range = MaxValue() - Min();
    const float frac = range > 0 ? (Value() - Min()) / range : 0;
    if (Orientation() == TOrientation::Horizontal) return TRectF::FromSize(frac * (Width() - thumb), 0, thumb, Height());
    return TRectF::FromSize(0, frac * (Height() - thumb), Width(), thumb);
}

// A thin track along the middle, the part before the thumb in the accent
// colour, and the thumb on top.
void TTrackBar::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const TTrackBarTheme& tb = theme.TrackBar;
    const TRectF thumb = ThumbRect();
    const float k = tb.TrackThickness;
    const bool horizontal = Orientation() == TOrientation::Horizontal;
    // The track is a strip TrackThickness thick, centred across the bar.
    const TRectF track = horizontal ? TRectF{0, (Height() - k) / 2, Width(), (Height() + k) / 2}
                                    : TRectF{(Width() - k) / 2, 0, (Width() + k) / 2, Height()};
    canvas.FillRect(track, k / 2, tb.Track);
    TRectF done = track;
    if (horizontal)
        done.Right = (thumb.Left + thumb.Right) / 2;
    else
        done.Bottom = (thumb.Top + thumb.Bottom) / 2;
    if (!done.IsEmpty()) canvas.FillRect(done, k / 2, theme.Accent.Focus);
    canvas.FillRect(thumb, 3, tb.Thumb);
    // The thumb's outline shows focus in the accent colour.
    canvas.StrokeRect(thumb, 3, ShowsFocus() ? theme.Accent.Focus : theme.Surface.Outline);
}

// A track bar jumps straight to the clicked place.
void TTrackBar::TrackClick(float along) { SetValue(ValueAt(along - 6)); }

TScrollBar::TScrollBar(TComponent* owner) : TThumbRangeControl(owner) {
    SetSize(150, 18);
    // Viewport 10 on the default 0..100 gives a thumb a tenth of the track and a largest value of
    // 90.
    SetViewportSize(10);
}

TRectF TScrollBar::ThumbRect() const {
    const float len = TrackLength();
    const float range = Max() - Min();
    // The thumb length is the viewport's share of the track, at least 12: 150 × 10 / 100 = 15.
    // With no range it fills the whole track.
    const float thumb = range > 0 ? std::max(12.0f, len * ViewportSize() / range) : len;
    const float span = MaxValue() - Min();
    // Dividing by MaxValue − Min puts the thumb at the end at the largest value: value 90 gives
    // start 150 − 15 = 135.
    const float frac = span > 0 ? (Value() - Min()) / span : 0;
    const float start = frac * (len - thumb);
    if (Orientation() == TOrientation::Horizontal) return TRectF::FromSize(start, 0, thumb, Height());
    return TRectF::FromSize(0, start, Width(), thumb);
}

void TScrollBar::Paint(TCanvas& canvas) {
    const TScrollBarTheme& sb = canvas.Theme().ScrollBar;
    const TRectF r = LocalRect();
    canvas.FillRect(r, 0, sb.Track);
    // The keys move it, so it shows when it has them.
    if (ShowsFocus()) PaintFocusGlow(canvas, r, 0, canvas.Theme().Accent.Focus);
    // The thumb sits a little inside the track across its width.
    TRectF thumb = ThumbRect();
    if (Orientation() == TOrientation::Horizontal) {
        thumb.Top += 3;
        thumb.Bottom -= 3;
    } else {
        thumb.Left += 3;
        thumb.Right -= 3;
    }
    // The inset thumb becomes a pill; 15 × 12 gives radius 6.
    const float radius = std::min(thumb.Width(), thumb.Height()) / 2;
    canvas.FillRect(thumb, radius, sb.Thumb);
}

bool TRangeControl::AccessibleValue(TAccessibleValue& v) const {
    // The step is 0 here; TThumbRangeControl fills it in.
    v = {fValue, fMin, std::max(fMin, MaxValue()), 0};
    return true;
}

bool TRangeControl::SetAccessibleValue(double v) {
    if (std::isnan(v)) return false;
    // Clamped before it narrows: a double beyond float's range has no float.
    SetValue(static_cast<float>(std::clamp(v, double(fMin), double(std::max(fMin, MaxValue())))));
    // True even when the value was already there.
    return true;
}

TAccessibleState TRangeControl::AccessibleStates() const {
    return TStyledControl::AccessibleStates() |
           (fOrientation == TOrientation::Horizontal ? TAccessibleState::Horizontal : TAccessibleState::Vertical);
}

TAccessibleRole TProgressBar::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::ProgressBar); }

bool TThumbRangeControl::AccessibleValue(TAccessibleValue& v) const {
    TRangeControl::AccessibleValue(v);
    // The reported step is the arrow keys' step.
    v.step = KeyStep();
    return true;
}

TAccessibleRole TTrackBar::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::Slider); }

TAccessibleRole TScrollBar::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::ScrollBar); }

}  // namespace vostrel
