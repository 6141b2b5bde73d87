#pragma once
#include <string>
#include <utility>
#include "gui/controls/accessible_role.h"
#include "gui/core/cursor.h"
#include "gui/core/events.h"
#include "gui/core/fmx_object.h"
#include "gui/core/geometry.h"
#include "gui/core/weak.h"

namespace vostrel {

class TCanvas;
class TLabel;

/// How the parent places a control (TControl::SetAlign). None: where its
/// Position puts it. MostTop, Top, MostBottom, Bottom, MostLeft, Left, MostRight,
/// Right: against that edge of the room the siblings placed before it left,
/// spanning its width or height (the Most* ones first); controls of one
/// alignment stack by their Position along that direction, ties in child order.
/// Client takes the room that is left.
enum class TAlignLayout {
    None, Top, Left, Right, Bottom, MostTop, MostBottom, MostLeft, MostRight,
    Client, Contents, Center, VertCenter, HorzCenter, Horizontal, Vertical,
    Scale, Fit, FitLeft, FitRight,
};

/// A visual element: bounds relative to its parent, alignment, hit testing,
/// the pointer events, and a Paint hook. Children that are controls are laid
/// out by the alignment rules in control_align.cpp.
class TControl : public TFmxObject {
public:
    /// A control owned by owner (which frees it; may be null). It shows only
    /// once given a parent (SetParent).
    explicit TControl(TComponent* owner);
    TControl* AsControl() override { return this; }
    /// Frees the children as well.
    ~TControl() override;

    /// Where the control's top-left corner stands in its parent. Geometry is in
    /// logical pixels, relative to the parent.
    /// @{
    TPosition& Position() { return fPosition; }
    const TPosition& Position() const { return fPosition; }
    /// @}
    /// The size.
    /// @{
    float Width() const { return fWidth; }
    float Height() const { return fHeight; }
    /// @}
    /// Changes one side of the size (see SetSize).
    /// @{
    void SetWidth(float v) { SetSize(v, fHeight); }
    void SetHeight(float v) { SetSize(fWidth, v); }
    /// @}
    /// Resizes the control: redraws it, lays out its aligned children and raises
    /// OnResize.
    void SetSize(float w, float h);
    /// Moves and resizes the control in one step.
    void SetBounds(float x, float y, float w, float h);
    /// The control's rectangle in its own coordinates: (0, 0, Width, Height).
    TRectF LocalRect() const { return {0, 0, fWidth, fHeight}; }
    /// The control's rectangle in its parent's coordinates.
    TRectF BoundsRect() const { return TRectF::FromSize(fPosition.X(), fPosition.Y(), fWidth, fHeight); }

    /// How the parent places the control (TAlignLayout::None by default).
    /// @{
    TAlignLayout Align() const { return fAlign; }
    void SetAlign(TAlignLayout a);
    /// @}
    /// Space kept around the control (Margins) and inside it around its aligned
    /// children (Padding), in logical pixels, changed in place:
    /// `ctl->Margins().Set(8, 0, 8, 0);` (left, top, right, bottom) or
    /// `ctl->Padding().SetTop(4);`. A change lays out the parent's aligned
    /// children again (Margins) or the control's own (Padding).
    /// @{
    TBounds& Margins() { return fMargins; }
    TBounds& Padding() { return fPadding; }
    const TBounds& Margins() const { return fMargins; }
    const TBounds& Padding() const { return fPadding; }
    /// @}

    /// Whether the control and its children are drawn and take input.
    /// @{
    bool Visible() const { return fVisible; }
    void SetVisible(bool v);
    /// @}
    /// Whether the pointer finds the control; false lets presses through to
    /// what lies beneath.
    /// @{
    bool HitTest() const { return fHitTest; }
    void SetHitTest(bool v) { fHitTest = v; }
    /// @}
    /// A locked control is not moved or resized by the user: a TSelection
    /// ignores drags while locked.
    /// @{
    bool Locked() const { return fLocked; }
    void SetLocked(bool v) { fLocked = v; }
    /// @}
    /// Whether children are cut off at the control's rectangle.
    /// @{
    bool ClipChildren() const { return fClipChildren; }
    void SetClipChildren(bool v);
    /// @}
    /// Opacity of the control and its children, from 0 (invisible) to 1 (opaque).
    /// @{
    float Opacity() const { return fOpacity; }
    void SetOpacity(float v);
    /// @}
    /// The control's scale, drawn and hit at Scale times its size (1, 1 by default).
    /// @{
    TPosition& Scale() { return fScale; }
    const TPosition& Scale() const { return fScale; }
    /// @}
    /// The pointer's shape over the control.
    /// @{
    TCursor Cursor() const { return fCursor; }
    void SetCursor(TCursor c);
    /// @}
    /// Whether a press keeps the pointer captured by the control until release.
    /// @{
    bool AutoCapture() const { return fAutoCapture; }
    void SetAutoCapture(bool v) { fAutoCapture = v; }
    /// @}
    /// Whether the control takes input (see AbsoluteEnabled).
    /// @{
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool v);
    /// @}
    /// A press on the control itself (not on a child that takes hits) may
    /// move the window: where only the window manager can move windows, the
    /// form's FrameHitAt answers "drag" there, and resize zones win over it.
    /// @{
    bool DragsWindow() const { return fDragsWindow; }
    void SetDragsWindow(bool v) { fDragsWindow = v; }
    /// @}
    /// The control may lie past the window's edges (a menu's panel): where
    /// it does not fit in the client area, the window shows it, and its
    /// descendants, in a popup of its own (IRoot::PopupRoom says where
    /// that may go). It stays in the tree: its place, hits and handlers are
    /// the same as inside the window. Nor does a parent that clips its
    /// children clip it: a scrolling menu panel clips its items, not the
    /// cascade open beside it.
    /// @{
    bool BeyondWindow() const { return fBeyondWindow; }
    void SetBeyondWindow(bool v) { fBeyondWindow = v; }
    /// @}

    /// Whether a zero scale on either axis collapses the control.
    ///
    /// The one transform between the parent's coordinates and the control's
    /// own: parent = Position + local * Scale. Hit testing, the conversions
    /// below, the visual rectangle and the painter all go through it.
    ///
    /// A zero scale on either axis collapses the control: it covers no area,
    /// so it is neither drawn nor hit, and neither is anything beneath it in
    /// the tree; its visual extent is empty. Mapping a point into it gives 0
    /// along a zero axis (the one local coordinate that maps back onto the
    /// line it is squeezed into), so the conversions never divide by zero.
    bool Collapsed() const { return fScale.X() == 0 || fScale.Y() == 0; }
    /// A local point in the parent's coordinates.
    TPointF LocalToParent(TPointF p) const {
        return {fPosition.X() + p.X * fScale.X(), fPosition.Y() + p.Y * fScale.Y()};
    }
    /// A point of the parent's in local coordinates (0 along a zero axis).
    TPointF ParentToLocal(TPointF p) const {
        return {fScale.X() == 0 ? 0 : (p.X - fPosition.X()) / fScale.X(),
                fScale.Y() == 0 ? 0 : (p.Y - fPosition.Y()) / fScale.Y()};
    }
    /// A local rectangle as the parent sees it (normalised for a negative scale).
    TRectF LocalToParent(const TRectF& r) const;

    /// Whole-window coordinates: the transforms of the control and every parent.
    /// @{
    TPointF LocalToAbsolute(TPointF p) const;
    TPointF AbsoluteToLocal(TPointF p) const;
    TRectF AbsoluteRect() const;
    /// @}
    /// The visual extent in whole-window coordinates (see LocalVisualRect).
    TRectF AbsoluteVisualRect() const;
    /// The visual extent in the control's own coordinates: everything its
    /// drawing can touch. Its rectangle, the outer glows of its effects,
    /// whatever the control draws outside itself (an override adds that)
    /// and, where it does not clip them, its shown children's extents. Damage,
    /// the painter's culling and its layer bounds all use this one answer.
    virtual TRectF LocalVisualRect() const;
    /// Whether the control and every parent are visible and not collapsed.
    bool Shown() const;
    /// Whether the control and every parent are enabled: only then does it
    /// take keys or count as enabled to an assistive technology.
    bool AbsoluteEnabled() const;
    /// The parent when it is a control, else nullptr.
    TControl* ParentControl() const;

    /// Asks the window to redraw this control's visual extent.
    virtual void Repaint();
    /// Marks the area for redrawing; Repaint is the public spelling of it.
    void Invalidate() { Repaint(); }
    /// Lays out the aligned children again.
    void Realign();

    /// Events, raised by the control's own handling; each holds a method of a
    /// TObject-derived receiver (TMethodRef), called with the control as sender.
    /// Click, double click, the pointer coming and going, a new size, styles applied.
    /// @{
    TNotifyEvent OnClick, OnDblClick, OnMouseEnter, OnMouseLeave, OnResize, OnApplyStyleLookup;
    /// @}
    /// A pointer button pressed or released on the control; x, y in local coordinates.
    /// @{
    TMouseEvent OnMouseDown, OnMouseUp;
    /// @}
    /// The pointer moved over the control (or while captured by it).
    TMouseMoveEvent OnMouseMove;
    /// A key pressed or released while the control has the focus.
    /// @{
    TKeyEvent OnKeyDown, OnKeyUp;
    /// @}

    /// Pointer input, called by the form's dispatcher; they raise the events.
    /// @{
    virtual void MouseDown(TMouseButton button, TShiftState shift, float x, float y);
    virtual void MouseMove(TShiftState shift, float x, float y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, float x, float y);
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void Click();
    virtual void DblClick();
    /// @}
    /// A wheel turn over the control: steps > 0 away from the user (up).
    /// True when the control used it; otherwise it goes to the parent.
    virtual bool MouseWheel(TShiftState shift, float steps) { (void)shift; (void)steps; return false; }
    /// Whether the pointer is over the control.
    bool IsMouseOver() const { return fIsMouseOver; }

    /// Keys, called by the form's dispatcher (form_keys.cpp). KeyDown and
    /// KeyUp reach the focused control and raise OnKeyDown / OnKeyUp; an
    /// override calls them first and acts only on a key the handler left.
    /// @{
    virtual void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift);
    virtual void KeyUp(TKeyCode& key, char32_t& keyChar, TShiftState shift);
    /// @}
    /// Every shown, enabled control sees a key before the focused control
    /// does, in drawing order, and may take it (a menu's shortcuts): it sets
    /// key and keyChar to 0. Most controls let it pass.
    virtual void PreviewKeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) {
        (void)key; (void)keyChar; (void)shift;
    }
    /// The release of a key that PreviewKeyDown saw.
    virtual void PreviewKeyUp(TKeyCode& key, TShiftState shift) { (void)key; (void)shift; }
    /// The window lost the keyboard (another window was activated): whatever
    /// only makes sense while the user is here (an open menu) ends.
    virtual void WindowDeactivated() {}
    /// The window has the keyboard again.
    virtual void WindowActivated() {}
    /// The desktop's settings changed (TApplication::DesktopSettings): a
    /// control that follows one of them reads it again.
    virtual void DesktopSettingsChanged() {}
    /// The window moved or was minimised: what the control shows past the
    /// window's edges (an open menu) goes, as popups do in any toolkit.
    virtual void DismissPopups() {}
    /// Whether a press on the control is held.
    bool IsPressed() const { return fPressed; }

    /// Whether a point in local coordinates lies on the control.
    virtual bool PointInObject(TPointF local) const { return LocalRect().Contains(local); }

    /// Drawing: the control paints itself, then its children, then overlays.
    /// @{
    virtual void Paint(TCanvas& canvas) { (void)canvas; }
    /// After the children are drawn: what lies over them.
    virtual void AfterPaint(TCanvas& canvas) { (void)canvas; }
    /// @}
    /// True when Paint draws at most one shape, through the brush forms of
    /// FillRect or StrokeRect: the painter may then apply Opacity to that
    /// shape instead of drawing into a layer first.
    virtual bool PaintsOneShape() const { return false; }

    /// Styles: raised before first drawn and whenever styles are applied anew.
    virtual void ApplyStyleLookup();
    /// Whether the style was applied since it last changed.
    bool StyleApplied() const { return fStyleApplied; }
    /// Asks for ApplyStyleLookup before the next paint.
    void NeedStyleLookup() { fStyleApplied = false; }

    /// The layout loader finished setting the control's properties.
    void Loaded() override;

    /// What assistive technologies see of the control (gui/access builds
    /// the tree from these). Each class answers for itself; an owner that
    /// gives a plain control a meaning (the title bar's menu labels) sets
    /// the role or the name, which then win over the class's.
    /// @{
    virtual TAccessibleRole AccessibleRole() const;
    void SetAccessibleRole(TAccessibleRole r) { fAccessibleRole = r; fAccessibleRoleSet = true; }
    /// @}
    /// A name given by an owner; else the control's own text (text
    /// controls); else the text of the label that names it; else its hint;
    /// else none, never the component's Name(), which no user reads.
    /// @{
    virtual std::string AccessibleName() const;
    void SetAccessibleName(std::string name) { fAccessibleName = std::move(name); fAccessibleNameSet = true; }
    /// @}
    /// Whether an owner gave the name; taking it back lets the control's
    /// own answer through again (a label whose text an owner shows changed
    /// for a moment, an access key's "(F)", keeps its name meanwhile).
    /// @{
    bool AccessibleNameGiven() const { return fAccessibleNameSet; }
    void ResetAccessibleName() { fAccessibleName.clear(); fAccessibleNameSet = false; }
    /// @}
    /// The label whose FocusControl this is (TLabel keeps it current).
    TLabel* AccessibleLabel() const { return fAccessibleLabel; }
    /// Called by the label (TLabel::SetFocusControl).
    void SetAccessibleLabel(TLabel* label);
    /// A short description, shown as a tooltip after the pointer rests on
    /// the control (form_tooltip.cpp); read as the name when nothing else names it.
    /// @{
    const std::string& Hint() const { return fHint; }
    void SetHint(std::string hint) { fHint = std::move(hint); }
    /// @}
    /// The class's own bits (Checked, Expanded, Focusable...); the tree adds
    /// Showing, Visible, Sensitive, Enabled and Focused from the control's place.
    virtual TAccessibleState AccessibleStates() const;
    /// An owner that knows more than the class (the title bar knows which
    /// menu is open) adds its bits here; the tree calls it after AccessibleStates.
    TMethodRef<TObject*, TAccessibleState&> OnAccessibleStates;
    /// Range controls answer with their value, and take a new one.
    /// @{
    virtual bool AccessibleValue(TAccessibleValue& v) const { (void)v; return false; }
    virtual bool SetAccessibleValue(double v) { (void)v; return false; }
    /// @}
    /// The keys that reach the control, as ATK's key binding spells them:
    /// "mnemonic;mnemonics from the menu bar;accelerator", for instance
    /// "o;<Alt>f:o;<Control>o", any part empty; empty for none. Set by an owner.
    /// @{
    const std::string& AccessibleKeyBinding() const { return fAccessibleKeyBinding; }
    void SetAccessibleKeyBinding(std::string keys) { fAccessibleKeyBinding = std::move(keys); }
    /// @}
    /// Whether the control does something when clicked (buttons, menus...).
    virtual bool HasAccessibleClick() const;
    /// What a pointer click does, through the same handlers: MouseDown(mbLeft)
    /// + MouseUp + Click() on the control itself at AccessibleClickPoint,
    /// without moving the window's pointer state.
    void AccessibleClick();
    /// Where that click lands, in local coordinates: the centre, unless a
    /// control's centre is no place a user would click.
    virtual TPointF AccessibleClickPoint() const { return {fWidth / 2, fHeight / 2}; }
    /// The control an assistive technology sees this one under, where that
    /// is not its parent in the tree (a menu's panel is re-parented to the
    /// form while open, yet belongs to the menu); nullptr for the parent.
    /// @{
    TControl* AccessibleParent() const { return fAccessibleParent; }
    void SetAccessibleParent(TControl* parent) { fAccessibleParent = parent; }
    /// @}

protected:
    /// What an override answers with unless an owner gave the control a
    /// role or a name of its own.
    /// @{
    TAccessibleRole GivenRoleOr(TAccessibleRole own) const { return fAccessibleRoleSet ? fAccessibleRole : own; }
    std::string GivenNameOr(const std::string& own) const;
    /// @}

    /// @{
    void ParentChanging() override;
    void ParentChanged() override;
    void ChildrenChanged() override;
    /// @}
    void ChildLayoutChanged() override { Realign(); }
    /// The size changed: raises OnResize and lays out the children.
    virtual void Resize();
    /// Lays out the aligned children; an override places them its own way.
    virtual void DoRealign();
    /// Lets a control veto or adapt a size before it is applied.
    virtual void AdjustSize(float& w, float& h) { (void)w; (void)h; }
    /// The setters' two shapes. A change of look redraws the (unchanged)
    /// visual extent; a change of extent redraws the old and the new one.
    /// Both do nothing, and return false, when the value is the same.
    /// @{
    template <class T, class U>
    bool ChangeLook(T& field, U&& value) {
        if (field == value) return false;
        field = std::forward<U>(value);
        Repaint();
        return true;
    }
    template <class T, class U>
    bool ChangeExtent(T& field, U&& value) {
        if (field == value) return false;
        Repaint();
        field = std::forward<U>(value);
        Repaint();
        return true;
    }
    /// @}

private:
    friend void AlignChildren(TFmxObject&, const TBounds&, float, float);
    void PositionChanged(TPointF old);
    void RepaintAt(TPointF position);
    /// Tells the parent that this control's place in its layout changed.
    void ParentRealign();
    void ScaleChanged(TPointF old);
    void SetBoundsInternal(float x, float y, float w, float h, bool fromAlign);

    TPosition fPosition;
    // Placed by the aligner in its parent's stack since it last took an
    // alignment or a parent (control_align.cpp).
    bool fStacked = false;
    TPosition fScale;
    TBounds fMargins;
    TBounds fPadding;
    float fWidth = 0, fHeight = 0;
    TAlignLayout fAlign = TAlignLayout::None;
    bool fVisible = true;
    bool fHitTest = true;
    bool fLocked = false;
    bool fClipChildren = false;
    bool fAutoCapture = false;
    bool fEnabled = true;
    bool fDragsWindow = false;
    bool fBeyondWindow = false;
    float fOpacity = 1;
    TCursor fCursor = crDefault;
    bool fIsMouseOver = false;
    bool fPressed = false;
    bool fStyleApplied = false;
    int fRealigning = 0;
    bool fRealignPending = false;
    TAccessibleRole fAccessibleRole = TAccessibleRole::None;
    bool fAccessibleRoleSet = false;
    bool fAccessibleNameSet = false;
    std::string fAccessibleName;
    std::string fAccessibleKeyBinding;
    TWeak<TControl> fAccessibleParent;
    TWeak<TLabel> fAccessibleLabel;
    std::string fHint;
};

}  // namespace vostrel
