/*
 * Implements TControl's geometry, redrawing, layout requests, input and accessibility fallbacks.
 * Each change of position, size, scale, visibility or look becomes Repaint calls on the old and/or
 * new visual extent, which the root invalidates in window coordinates. A size change lays out the
 * control's own children through Realign. A control with an alignment also asks its parent to lay
 * out again through ParentRealign. Realign is held back while loading or already inside a layout
 * pass, and Loaded runs it later. The pointer and key methods record state and raise the matching
 * events.
 */
#include "gui/controls/control.h"
#include "gui/controls/label.h"

#include <cmath>
#include "gui/controls/control_align.h"
#include "gui/controls/effects.h"
#include "gui/core/root.h"

namespace vostrel {

// The position and scale objects report their old value so the old area can be redrawn; scale
// starts at (1, 1). A margin change affects the parent's layout; a padding change affects only
// this control's.
TControl::TControl(TComponent* owner)
    : TFmxObject(owner),
      fPosition([this](TPointF old) { PositionChanged(old); }),
      fScale([this](TPointF old) { ScaleChanged(old); }, {1, 1}),
      fMargins([this] { ParentRealign(); }),
      fPadding([this] { Realign(); }) {}

TControl::~TControl() {
    // Whatever it covered shows what lies beneath it at the next paint. Its
    // children still exist here, so their area is included.
    if (Parent()) TControl::Repaint();  // this class's own: derived parts are gone
}

void TControl::SetSize(float w, float h) { SetBoundsInternal(fPosition.X(), fPosition.Y(), w, h, false); }

void TControl::SetBounds(float x, float y, float w, float h) { SetBoundsInternal(x, y, w, h, false); }

void TControl::SetBoundsInternal(float x, float y, float w, float h, bool fromAlign) {
    // AdjustSize may change the size before it is clamped, so a subclass's answer is clamped too:
    // a requested width of -5 becomes 0.
    AdjustSize(w, h);
    w = std::max(0.0f, w);
    h = std::max(0.0f, h);
    const bool moved = x != fPosition.X() || y != fPosition.Y();
    const bool resized = w != fWidth || h != fHeight;
    // Unchanged bounds cause no redraw, resize or layout, so an aligner setting the same bounds
    // again does no further work.
    if (!moved && !resized) return;
    // Redrawing both before and after the change invalidates the old and the new extent.
    // SetSilently skips PositionChanged, which would redraw and realign a second time.
    Repaint();
    fPosition.SetSilently({x, y});
    fWidth = w;
    fHeight = h;
    Repaint();
    // Only a size change lays out the children; a move alone leaves them where they are in local
    // terms.
    if (resized) {
        Resize();
        Realign();
    }
    // fromAlign is set when the aligner itself places the control; skipping ParentRealign then
    // keeps the parent's layout from being requested again from inside it.
    if (!fromAlign) ParentRealign();
}

// Briefly puts the control back at the given position, invalidates what it covered there, then
// restores the current position without raising the change callback.
void TControl::RepaintAt(TPointF position) {
    TPointF now = fPosition.Point();
    fPosition.SetSilently(position);
    Repaint();
    fPosition.SetSilently(now);
}

void TControl::PositionChanged(TPointF old) {
    RepaintAt(old);
    Repaint();
    ParentRealign();
}

void TControl::ScaleChanged(TPointF old) {
    TPointF now = fScale.Point();
    // Same approach as RepaintAt: redraw at the old scale, then at the new one, since a scale
    // change can shrink or grow the extent.
    fScale.SetSilently(old);
    Repaint();
    fScale.SetSilently(now);
    Repaint();
}

void TControl::SetAlign(TAlignLayout a) {
    if (a == fAlign) return;
    fAlign = a;
    // Clearing fStacked lets the aligner place the control in the stack of its new alignment
    // afresh.
    fStacked = false;
    ParentRealign();
}

void TControl::SetVisible(bool v) {
    if (v == fVisible) return;
    // Repaint does nothing for a control that is not shown, so hiding redraws before fVisible
    // changes and showing redraws after.
    if (!v) Repaint();
    fVisible = v;
    if (v) Repaint();
    ParentRealign();
}

// Clipping changes the visual extent when children reach outside.
void TControl::SetClipChildren(bool v) { ChangeExtent(fClipChildren, v); }

void TControl::SetOpacity(float v) { ChangeLook(fOpacity, v); }

void TControl::SetEnabled(bool v) { ChangeLook(fEnabled, v); }

void TControl::SetCursor(TCursor c) {
    if (c == fCursor) return;
    fCursor = c;
    if (auto* r = Root()) r->CursorChanged(this);
}

TControl* TControl::ParentControl() const { return Parent() ? Parent()->AsControl() : nullptr; }

TRectF TControl::LocalToParent(const TRectF& r) const {
    // Both corners are mapped, then min and max are taken, because a negative scale swaps them:
    // position (10, 0), scale (-1, 1), rect (0, 0, 4, 2) maps to corners (10, 0) and (6, 2),
    // giving (6, 0, 10, 2).
    const TPointF a = LocalToParent(TPointF{r.Left, r.Top}), b = LocalToParent(TPointF{r.Right, r.Bottom});
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

TPointF TControl::LocalToAbsolute(TPointF p) const {
    // This control's transform applies first, then each ancestor's in turn, up to the topmost
    // control.
    for (const TControl* c = this; c; c = c->ParentControl()) p = c->LocalToParent(p);
    return p;
}

TPointF TControl::AbsoluteToLocal(TPointF p) const {
    // The reverse order: the ancestors map the point down recursively from the top, and this
    // control's inverse applies last.
    if (const TControl* pc = ParentControl()) p = pc->AbsoluteToLocal(p);
    return ParentToLocal(p);
}

namespace {
TRectF ToAbsolute(const TControl& c, TRectF r) {
    for (const TControl* p = &c; p; p = p->ParentControl()) r = p->LocalToParent(r);
    return r;
}
}  // namespace

TRectF TControl::AbsoluteRect() const { return ToAbsolute(*this, LocalRect()); }

TRectF TControl::LocalVisualRect() const {
    if (Collapsed()) return {};
    TRectF r{0, 0, fWidth, fHeight};
    // Outer glows draw around the control, whether or not children are clipped.
    float glow = 0;
    // Only enabled effect children count. The largest glow widens every side equally: a glow of 3
    // on an 80 × 22 control gives (-3, -3, 83, 25).
    for (int i = 0; i < ChildrenCount(); ++i)
        if (TEffect* e = Children(i)->AsEffect(); e && e->Enabled()) glow = std::max(glow, e->Extent());
    if (glow > 0) r = r.Union({-glow, -glow, fWidth + glow, fHeight + glow});
    // A clipped child draws nowhere outside; one beyond the clip still does.
    for (int i = 0; i < ChildrenCount(); ++i)
        if (const TControl* c = Children(i)->AsControl();
            c && c->fVisible && !c->Collapsed() && (!fClipChildren || c->fBeyondWindow))
            r = r.Union(c->LocalToParent(c->LocalVisualRect()));
    return r;
}

// One walk down the subtree in local terms, then one walk up.
TRectF TControl::AbsoluteVisualRect() const { return ToAbsolute(*this, LocalVisualRect()); }

bool TControl::AbsoluteEnabled() const {
    for (const TControl* c = this; c; c = c->ParentControl())
        if (!c->Enabled()) return false;
    return true;
}

bool TControl::Shown() const {
    for (const TControl* c = this; c; c = c->ParentControl())
        if (!c->fVisible || c->Collapsed()) return false;
    return true;
}

void TControl::Repaint() {
    // A control that is hidden or collapsed, or that lies under such a parent, invalidates
    // nothing.
    if (!Shown()) return;
    if (auto* r = Root()) r->InvalidateRect(AbsoluteVisualRect());
}

void TControl::Realign() {
    // While loading or already laying out, the request is only recorded. A request made during
    // DoRealign starts no second pass here; it leaves fRealignPending set for Loaded to act on.
    if (Loading() || fRealigning) {
        fRealignPending = true;
        return;
    }
    ++fRealigning;
    fRealignPending = false;
    DoRealign();
    --fRealigning;
}

void TControl::DoRealign() { AlignChildren(*this, fPadding, fWidth, fHeight); }

void TControl::ParentRealign() {
    // An unaligned control stands at its Position, so its changes leave the parent's layout as it
    // is.
    if (fAlign == TAlignLayout::None || !Parent()) return;
    Parent()->ChildLayoutChanged();
}

void TControl::Resize() {
    // OnResize is not raised while loading, and Loaded does not raise it afterwards; it only runs
    // a pending Realign.
    if (!Loading()) OnResize(this);
}

void TControl::Loaded() {
    TFmxObject::Loaded();
    if (fRealignPending) Realign();
}

void TControl::ParentChanging() { Repaint(); }

void TControl::ParentChanged() {
    // A new parent may bring other styles and another stack, so both must be worked out again.
    fStyleApplied = false;
    fStacked = false;
    ParentRealign();
    Repaint();
}

void TControl::ChildrenChanged() { Realign(); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    fPressed = true;
    OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, float x, float y) { OnMouseMove(this, shift, x, y); }

void TControl::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    fPressed = false;
    OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseEnter() {
    fIsMouseOver = true;
    OnMouseEnter(this);
}

void TControl::MouseLeave() {
    fIsMouseOver = false;
    OnMouseLeave(this);
}

void TControl::Click() { OnClick(this); }

void TControl::DblClick() { OnDblClick(this); }

void TControl::KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) { OnKeyDown(this, key, keyChar, shift); }

void TControl::KeyUp(TKeyCode& key, char32_t& keyChar, TShiftState shift) { OnKeyUp(this, key, keyChar, shift); }

void TControl::ApplyStyleLookup() {
    fStyleApplied = true;
    OnApplyStyleLookup(this);
}

TAccessibleRole TControl::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::None); }

std::string TControl::AccessibleName() const { return GivenNameOr({}); }

std::string TControl::GivenNameOr(const std::string& own) const {
    // Precedence: the owner-given name, then the class's own text, then the label's text, then the
    // hint, which may be empty.
    if (fAccessibleNameSet) return fAccessibleName;
    if (!own.empty()) return own;
    // The label's own text, not its AccessibleName: two empty labels
    // naming each other must not ask each other forever.
    if (fAccessibleLabel && fAccessibleLabel != this)
        if (std::string text = fAccessibleLabel->ReadText(); !text.empty()) return text;
    return fHint;
}

void TControl::SetAccessibleLabel(TLabel* label) { fAccessibleLabel = label; }

TAccessibleState TControl::AccessibleStates() const { return TAccessibleState::None; }

bool TControl::HasAccessibleClick() const {
    switch (AccessibleRole()) {
        case TAccessibleRole::PushButton:
        case TAccessibleRole::CheckBox:
        case TAccessibleRole::RadioButton:
        case TAccessibleRole::ToggleButton:
        case TAccessibleRole::Menu:
        case TAccessibleRole::MenuItem:
        case TAccessibleRole::CheckMenuItem:
        case TAccessibleRole::RadioMenuItem:
        case TAccessibleRole::ListItem:
            return true;
        default:
            return false;
    }
}

void TControl::AccessibleClick() {
    // The handlers may free the control (a menu item that closes the
    // window's last panel, a button that frees itself): each step checks.
    TWeak<TControl> self;
    self = this;
    // The point is taken once, so the press and the release land on the same spot even if a
    // handler resizes the control.
    const TPointF at = AccessibleClickPoint();
    MouseDown(TMouseButton::mbLeft, TShiftState::ssLeft, at.X, at.Y);
    if (!self) return;
    MouseUp(TMouseButton::mbLeft, TShiftState::None, at.X, at.Y);
    if (!self) return;
    Click();
}

}  // namespace vostrel
