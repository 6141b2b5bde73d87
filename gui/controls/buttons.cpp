/*
 * Implements the pressable controls: push button, check box, radio button, switch, and the flat
 * magnifier button of a search edit. Their common base keeps the checked flag and, on each pointer
 * event, repaints and retargets hover and press animations over the theme's transition time. Each
 * Paint reads the canvas theme and the frame time and draws the animated amounts, a focus mark and
 * a caption faded when disabled. Keys reach Click after the key is taken. Check box and switch
 * toggle, and a radio button checks itself and unchecks its group through CheckedChanged. The
 * accessible role and states come last.
 */
#include "gui/controls/buttons.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "gui/paint/canvas.h"
#include "gui/styles/style_paint.h"
#include "gui/styles/theme.h"

namespace vostrel {

// Only a real change calls CheckedChanged and repaints, so setting the same value twice does
// nothing. This also keeps a radio group's unchecking from recursing.
void TPressableControl::SetIsChecked(bool v) {
    if (v == fChecked) return;
    fChecked = v;
    CheckedChanged();
    Repaint();
}

void TPressableControl::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    // The base handler runs before the repaint and the new animation targets, so they follow this
    // event.
    TTextControl::MouseDown(button, shift, x, y);
    Repaint();
    UpdateStateTransitions();
}

void TPressableControl::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseUp(button, shift, x, y);
    Repaint();
    UpdateStateTransitions();
}

void TPressableControl::MouseEnter() {
    TTextControl::MouseEnter();
    Repaint();
    UpdateStateTransitions();
}

void TPressableControl::MouseLeave() {
    TTextControl::MouseLeave();
    Repaint();
    UpdateStateTransitions();
}

void TPressableControl::UpdateStateTransitions() {
    // Each amount heads for 1 while the pointer is over or pressing and for 0 otherwise, over the
    // theme's Surface.Transition seconds.
    const double seconds = StyleTheme().Surface.Transition;
    Animate(fHover, IsMouseOver() ? 1 : 0, seconds);
    Animate(fPress, IsPressed() ? 1 : 0, seconds);
}

namespace {
// Captions of disabled controls are drawn faded.
TAlphaColor EnabledColor(const TControl& c, TAlphaColor color) { return c.Enabled() ? color : FadeColor(color, 0.5f); }
}  // namespace

TButton::TButton(TComponent* owner) : TPressableControl(owner) {
    // Default size is 80 by 22, with the caption centred.
    SetSize(80, 22);
    TextSettings().SetHorzAlign(TTextAlign::Center);
}

void TButton::Click() { TPressableControl::Click(); }

void TButton::KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) {
    TPressableControl::KeyDown(key, keyChar, shift);
    // Space or Return without Ctrl or Alt is taken and clicks; any other key is left alone.
    if ((key != vkSpace && key != vkReturn) || !NoCtrlOrAlt(shift)) return;
    TakeKey(key, keyChar);
    Click();
}

TAlphaColor TButton::StateTextColor(const TTheme& theme) const {
    const TButtonFontColors& c = fStateColors;
    // Priority is pressed, then hot, then focused, then normal, and 0 marks a colour left unset.
    // With only Hot set and no hover, the pick is Normal, which is 0, so the theme's caption
    // colour is used.
    if (c.Any()) {
        TAlphaColor pick = IsPressed() ? c.Pressed : IsMouseOver() ? c.Hot : IsFocused() ? c.Focused : c.Normal;
        if (pick == 0) pick = c.Normal;  // a state left unset shows as normal
        if (pick != 0) return pick;
    }
    return CaptionColor(theme);
}

void TButton::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const int64_t now = FrameTime(canvas);
    const TRectF r = LocalRect();
    PaintSurface(canvas, r, theme.Surface, HoverAmount(now), PressedAmount(now));
    if (ShowsFocus()) PaintFocusGlow(canvas, r, theme.Surface.Radius, theme.Accent.Focus);
    // The caption is inset 3 pixels and drawn with the button's alignment and wrapping.
    if (!Text().empty())
        canvas.DrawText(Text(), InsetRect(r, 3), CaptionFont(theme), EnabledColor(*this, StateTextColor(theme)),
                        TextSettings().HorzAlign(), TextSettings().VertAlign(), TextSettings().WordWrap());
}

TCheckBox::TCheckBox(TComponent* owner) : TPressableControl(owner) { SetSize(120, 19); }

void TCheckBox::Click() {
    // The state flips before the base Click runs, so click handlers see the new value.
    SetIsChecked(!IsChecked());
    TPressableControl::Click();
}

void TCheckBox::KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) {
    TPressableControl::KeyDown(key, keyChar, shift);
    // Only Space toggles a check box; Return is not taken.
    if (key != vkSpace || !NoCtrlOrAlt(shift)) return;
    TakeKey(key, keyChar);
    Click();
}

void TCheckBox::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const int64_t now = FrameTime(canvas);
    // The box side is the theme's BoxSize, capped by the height and never below 1. With BoxSize 14
    // and height 19, the box top is round(2.5) = 3.
    const float size = std::min(theme.CheckBox.BoxSize, std::max(1.0f, Height()));
    const TRectF box = TRectF::FromSize(1, std::round((Height() - size) / 2), size, size);
    TSurfaceTheme surface = theme.Surface;
    // The corner radius is capped at a quarter of the side, so a small box stays square-cornered
    // rather than round.
    surface.Radius = std::min(surface.Radius, size / 4);
    PaintSurface(canvas, box, surface, HoverAmount(now), PressedAmount(now));
    if (ShowsFocus()) PaintFocusGlow(canvas, box, surface.Radius, theme.Accent.Focus);
    if (IsChecked()) {
        // A tick: a short stroke down to the bottom third, a long one up.
        const float w = box.Width(), h = box.Height(), line = std::max(1.5f, size / 7);
        // The tick's points are fractions of the box, so it scales with it; its stroke is size/7
        // but at least 1.5, for example 2 for a 14-pixel box.
        const TPointF a{box.Left + w * 0.22f, box.Top + h * 0.52f}, b{box.Left + w * 0.42f, box.Top + h * 0.72f},
            c{box.Left + w * 0.80f, box.Top + h * 0.28f};
        canvas.DrawLine(a, b, theme.CheckBox.Mark, line);
        canvas.DrawLine(b, c, theme.CheckBox.Mark, line);
    }
    if (!Text().empty())
        canvas.DrawText(Text(), {box.Right + 5, 0, Width(), Height()}, CaptionFont(theme),
                        EnabledColor(*this, CaptionColor(theme)), TTextAlign::Leading, TTextAlign::Center);
}

TRadioButton::TRadioButton(TComponent* owner) : TPressableControl(owner) { SetSize(120, 19); }

void TRadioButton::Click() {
    // A click only checks. Clicking a checked radio button leaves it checked, so the group can't
    // be emptied by the mouse.
    SetIsChecked(true);
    TPressableControl::Click();
}

bool TRadioButton::InGroupWith(const TRadioButton& other) const {
    // A group is the radio buttons under the same parent with the same group name.
    return other.Parent() == Parent() && other.fGroupName == fGroupName;
}

void TRadioButton::CheckedChanged() {
    // Only direct siblings are searched. Their SetIsChecked(false) runs their CheckedChanged,
    // which returns at once because they are unchecked.
    if (!IsChecked() || !Parent()) return;
    for (int i = 0; i < Parent()->ChildrenCount(); ++i)
        if (auto* other = dynamic_cast<TRadioButton*>(Parent()->Children(i)); other && other != this && InGroupWith(*other))
            other->SetIsChecked(false);
}

void TRadioButton::KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) {
    TPressableControl::KeyDown(key, keyChar, shift);
    if (!NoCtrlOrAlt(shift)) return;
    if (key == vkSpace) {
        TakeKey(key, keyChar);
        Click();
        return;
    }
    // Up and Left move back through the group, and Down and Right move forward.
    const bool back = key == vkUp || key == vkLeft, forth = key == vkDown || key == vkRight;
    if ((!back && !forth) || !Parent()) return;
    TakeKey(key, keyChar);
    // The group in the parent's order; the ones the user cannot reach are skipped.
    std::vector<TRadioButton*> group;
    for (int i = 0; i < Parent()->ChildrenCount(); ++i)
        if (auto* r = dynamic_cast<TRadioButton*>(Parent()->Children(i)); r && (r == this || (InGroupWith(*r) && r->Shown() && r->Enabled())))
            group.push_back(r);
    const auto n = group.size();
    const auto at = static_cast<size_t>(std::find(group.begin(), group.end(), this) - group.begin());
    // Adding n-1 steps back without unsigned underflow. With n = 3 and at = 0, back gives (0+2)%3
    // = 2, the last button.
    TRadioButton* next = group[(at + (back ? n - 1 : 1)) % n];
    if (next == this) return;
    // Click checks the next button, which unchecks this one through CheckedChanged, and then focus
    // follows.
    next->Click();
    next->SetFocus();
}

void TRadioButton::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const int64_t now = FrameTime(canvas);
    const float size = std::min(theme.RadioButton.Size, std::max(1.0f, Height()));
    // The circle uses the same sizing and centring as the check box, with the theme's
    // RadioButton.Size.
    const TRectF circle = TRectF::FromSize(1, std::round((Height() - size) / 2), size, size);
    canvas.FillEllipse(circle, SurfaceColor(theme.Surface, HoverAmount(now), PressedAmount(now)));
    canvas.StrokeEllipse(circle, ShowsFocus() ? theme.Accent.Focus : theme.Surface.Outline, ShowsFocus() ? 2 : 1);
    // The dot is the circle inset by 28% of its size.
    if (IsChecked()) canvas.FillEllipse(InsetRect(circle, size * 0.28f), theme.RadioButton.Dot);
    if (!Text().empty())
        canvas.DrawText(Text(), {circle.Right + 5, 0, Width(), Height()}, CaptionFont(theme),
                        EnabledColor(*this, CaptionColor(theme)), TTextAlign::Leading, TTextAlign::Center);
}

TSwitch::TSwitch(TComponent* owner) : TPressableControl(owner) { SetSize(78, 35); }

void TSwitch::Click() {
    SetIsChecked(!IsChecked());
    TPressableControl::Click();
}

void TSwitch::KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) {
    TPressableControl::KeyDown(key, keyChar, shift);
    if (key != vkSpace || !NoCtrlOrAlt(shift)) return;
    TakeKey(key, keyChar);
    Click();
}

// The thumb slides toward 1 when checked and 0 when not, over the theme's SlideTime.
void TSwitch::CheckedChanged() { Animate(fThumb, IsChecked() ? 1 : 0, StyleTheme().Switch.SlideTime); }

void TSwitch::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const TSwitchTheme& s = theme.Switch;
    const int64_t now = FrameTime(canvas);
    const float pos = ThumbPosition(now);
    const TRectF track = LocalRect();
    // The radius is half the shorter side, so the track's ends are fully round.
    const float radius = std::min(track.Width(), track.Height()) / 2;
    canvas.FillRect(track, radius, BlendColor(s.TrackOff, s.TrackOn, pos));
    canvas.StrokeRect(track, radius, ShowsFocus() ? theme.Accent.Focus : s.Outline, ShowsFocus() ? 2 : 1);
    // The thumb is a circle that slides from the left end (off) to the right.
    const float inset = 3, d = std::max(0.0f, std::min(track.Height(), track.Width()) - 2 * inset);
    const float x = inset + pos * std::max(0.0f, track.Width() - 2 * inset - d);
    const TRectF thumb = TRectF::FromSize(x, (track.Height() - d) / 2, d, d);
    const TAlphaColor thumbColor = BlendColor(s.ThumbOff, s.ThumbOn, pos);
    // Pressing blends the thumb halfway at most toward the surface's pressed colour.
    canvas.FillEllipse(thumb, BlendColor(thumbColor, theme.Surface.Pressed, PressedAmount(now) * 0.5f));
    canvas.StrokeEllipse(thumb, s.Outline);
}

TSearchEditButton::TSearchEditButton(TComponent* owner) : TButton(owner) {
    SetSize(28, 18);
    // It never takes focus, so clicking it does not pull focus to the button.
    SetCanFocus(false);
}

void TSearchEditButton::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const int64_t now = FrameTime(canvas);
    const TRectF r = LocalRect();
    // Flat inside its edit: only hover and press show a background.
    const float hover = HoverAmount(now), press = PressedAmount(now);
    // Nothing is filled while the hover and press amounts are both 0.
    if (hover > 0 || press > 0)
        canvas.FillRect(InsetRect(r, 1), 2,
                        BlendColor(FadeColor(theme.Surface.Hover, hover), theme.Surface.Pressed, press));
    // A magnifier: a lens up and left of the centre, its handle down right.
    const float s = std::min(r.Width(), r.Height());
    // The lens is half the shorter side, with its centre moved up and left by 8% of it. For an
    // 18-pixel side that gives a 9-pixel lens and a 1.8-pixel line.
    const float lens = s * 0.5f;
    const float cx = r.Width() / 2 - s * 0.08f, cy = r.Height() / 2 - s * 0.08f;
    const TRectF ring = TRectF::FromSize(cx - lens / 2, cy - lens / 2, lens, lens);
    const TAlphaColor ink = EnabledColor(*this, theme.Edit.Text);
    const float line = std::max(1.5f, s / 10);
    canvas.StrokeEllipse(ring, ink, line);
    // 0.7071 is the cosine of 45 degrees, so the handle starts on the lens ring at the lower right
    // and runs diagonally for a quarter of the side, 1.3 times thicker.
    const float k = 0.7071f * lens / 2;
    canvas.DrawLine({cx + k, cy + k}, {cx + k + s * 0.25f, cy + k + s * 0.25f}, ink, line * 1.3f);
}

namespace {
TAccessibleState CheckStates(TAccessibleState focus, bool checked) {
    // Checkable is always added to the base states, and Checked only when the control is on.
    return focus | TAccessibleState::Checkable | (checked ? TAccessibleState::Checked : TAccessibleState::None);
}
}  // namespace

// PushButton is the fallback role passed to GivenRoleOr.
TAccessibleRole TButton::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::PushButton); }

TAccessibleRole TCheckBox::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::CheckBox); }
TAccessibleState TCheckBox::AccessibleStates() const {
    // Check box, radio button and switch all report their checked state this same way.
    return CheckStates(TPressableControl::AccessibleStates(), IsChecked());
}

TAccessibleRole TRadioButton::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::RadioButton); }
TAccessibleState TRadioButton::AccessibleStates() const {
    return CheckStates(TPressableControl::AccessibleStates(), IsChecked());
}

TAccessibleRole TSwitch::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::ToggleButton); }
TAccessibleState TSwitch::AccessibleStates() const {
    return CheckStates(TPressableControl::AccessibleStates(), IsChecked());
}

}  // namespace vostrel
